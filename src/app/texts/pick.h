#pragma once
// The one way the window's texts choose between their two languages.
#include <QString>

#include "base/language.h"

namespace kavero::app {

inline QString Pick(Language language, const QString& english, const QString& russian) {
  return language == Language::kRussian ? russian : english;
}

}  // namespace kavero::app
