#include "app/desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kavero::app {

// One translator, found by object name among the application's children, is reused across calls.
// It is removed first on every call and installed again only for Russian; Qt's qtbase translation
// is loaded from the system folder while the translator is still empty.
bool SpeakQtDialogsIn(Language language) {
  const QString name = QStringLiteral("kaveroQtTranslator");
  auto* translator = QCoreApplication::instance()->findChild<QTranslator*>(name);
  if (translator == nullptr) {
    translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
  }
  QCoreApplication::removeTranslator(translator);
  // Any other language keeps Qt's built-in English texts and counts as success.
  if (language != Language::kRussian) return true;
  if (translator->isEmpty() &&
      !translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kavero::app
