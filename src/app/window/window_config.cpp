#include "app/window/window_config.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>
#include <filesystem>

#include "app/desktop/regional.h"
#include "app/desktop/report_log.h"
#include "base/data_folder.h"
#include "web/addresses.h"

namespace kavero::app {

WindowConfig DefaultWindowConfig() {
  WindowConfig config;
  config.bookmaker_site = std::string(BookmakerSite);
  config.publishing_server = std::string(PublishingServer);
  config.home_page = std::string(PublisherHomePage);
  config.demo_site = DemoSiteAt(config.bookmaker_site);
  const auto program_folder = QCoreApplication::applicationDirPath().toStdString();
  config.saves_path = (FolderForFiles(program_folder, UserDataFolder()) / "saves.txt").string();
  config.previous_saves_folder = UserDataFolder().string();
  config.regional = RegionalSettingsOf(QLocale::system());
  config.report_log_path = DefaultReportLogPath();
  config.history_folder = std::filesystem::path(config.report_log_path).parent_path().string();
  return config;
}

std::string DemoSiteAt(std::string_view bookmaker_site) {
  const QUrl address(
      QString::fromUtf8(bookmaker_site.data(), static_cast<qsizetype>(bookmaker_site.size())));
  const QString host = address.host();
  const bool here = host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost");
  return here ? std::string(bookmaker_site) : std::string();
}

}  // namespace kavero::app
