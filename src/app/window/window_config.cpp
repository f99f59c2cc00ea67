#include "app/window/window_config.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/desktop/regional.h"
#include "base/data_folder.h"
#include "web/addresses.h"

namespace kavero::app {

WindowConfig DefaultWindowConfig() {
  WindowConfig config;
  config.bookmaker_site = std::string(BookmakerSite);
  config.publishing_server = std::string(PublishingServer);
  config.home_page = std::string(PublisherHomePage);
  const DataFiles files = ProgramDataFiles(QCoreApplication::applicationDirPath().toStdString());
  config.saves_path = files.saves_path;
  config.previous_saves_folder = files.previous_saves_folder;
  config.regional = RegionalSettingsOf(QLocale::system());
  config.report_log_path = files.report_log_path;
  config.history_folder = files.history_folder;
  return config;
}

}  // namespace kavero::app
