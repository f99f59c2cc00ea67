#pragma once
// What the window's marks have been worth on real football, for the hints of
// the Step1, Step2, Under and Over headers. The figures are those of
// data/mark-records.txt, compiled in.
#include <QString>

#include "app/texts/goals_hints.h"
#include "base/language.h"
#include "marks/indicators.h"

namespace kavero::app {

// Both marks of an indicator's column, one line each.
QString StepMarkRecordHint(const Indicator& indicator, Language language);
// The value mark of the Under and Over columns.
QString ValueMarkRecordHint(Language language);

}  // namespace kavero::app
