#pragma once
// The small form of one bet of the user's: side, price taken and stake, for
// "Record bet…" and for a bet edited in "My bets…".
#include <QString>
#include <functional>
#include <optional>

#include "base/language.h"
#include "marks/user_bet.h"

class QWidget;

namespace kavero::app {

struct BetForm {
  QString name;   // the dialog's object name
  QString title;  // its window title
  QString match;  // the match, as the table shows it
  BetTerms terms;
  // The row's odds of each side, filled in as the price when the side is
  // switched; nothing for a bet already kept.
  std::optional<double> under_price, over_price;
};

// Shows the form (one at a time); `keep` gets the terms on OK and answers
// whether they were kept, the form staying open when not.
QWidget* ShowBetForm(QWidget* owner, const BetForm& form, Language language, char decimal_separator,
                     const std::function<bool(const BetTerms&)>& keep);

}  // namespace kavero::app
