/*
 * Builds the window's settings from compile-time addresses, the data files found from the
 * executable's folder and the system locale. DemoSiteAt derives the demo address from the
 * bookmaker address.
 */
#include "app/window/window_config.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

#include "app/desktop/regional.h"
#include "base/data_folder.h"
#include "web/addresses.h"

namespace kavero::app {

WindowConfig DefaultWindowConfig() {
  WindowConfig config;
  config.bookmaker_site = std::string(BookmakerSite);
  config.publishing_server = std::string(PublishingServer);
  config.home_page = std::string(PublisherHomePage);
  // Set after bookmaker_site, from which it is derived.
  config.demo_site = DemoSiteAt(config.bookmaker_site);
  // Reads the executable's folder, so this needs the QCoreApplication to exist already.
  const DataFiles files = ProgramDataFiles(QCoreApplication::applicationDirPath().toStdString());
  config.saves_path = files.saves_path;
  config.previous_saves_folder = files.previous_saves_folder;
  config.regional = RegionalSettingsOf(QLocale::system());
  config.report_log_path = files.report_log_path;
  config.history_folder = files.history_folder;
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
