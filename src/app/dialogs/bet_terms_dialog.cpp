/*
 * Builds a non-modal form on a fresh dialog. It has a side box listing Under and Over the bet's
 * goals line, plus price and stake boxes that use the table's decimal separator. Switching side
 * fills in that side's odds when the form carries them. OK copies side, price and stake into the
 * starting terms and closes the form only if `keep` accepts them.
 */
#include "app/dialogs/bet_terms_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>

#include "app/dialogs/figure_text.h"
#include "app/dialogs/fresh_dialog.h"
#include "app/texts/pick.h"

namespace kavero::app {
namespace {

// Three decimals, from `least` up to one million; QDoubleSpinBox clamps a `value` outside that
// range.
QDoubleSpinBox* NumberBox(QWidget* parent, const char* name, double least, double value,
                          char decimal_separator) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The separator the user's tables use, whatever the system's locale.
  box->setLocale(QLocale(decimal_separator == ',' ? QLocale::Russian : QLocale::C));
  box->setDecimals(3);
  box->setRange(least, 1000000);
  box->setValue(value);
  return box;
}

}  // namespace

QWidget* ShowBetForm(QWidget* owner, const BetForm& form, Language language, char decimal_separator,
                     const std::function<bool(const BetTerms&)>& keep) {
  QDialog* dialog = FreshDialog(owner, form.name, form.title);
  auto* layout = new QFormLayout(dialog);
  layout->addRow(new QLabel(form.match, dialog));
  auto* side = new QComboBox(dialog);
  side->setObjectName(QStringLiteral("BetSide"));
  const QString total = GoalsLineText(form.terms.total, decimal_separator);
  side->addItem(Pick(language, "Under %1", "Меньше %1").arg(total));
  side->addItem(Pick(language, "Over %1", "Больше %1").arg(total));
  // Index 0 is Under and 1 is Over; OK reads the index back with the same mapping, so the item
  // order must stay as added.
  side->setCurrentIndex(form.terms.side == BetSide::kOver ? 1 : 0);
  layout->addRow(Pick(language, "Side:", "Сторона:"), side);
  // A price must be above 1, a stake above 0 (the history refuses others).
  auto* price = NumberBox(dialog, "BetPrice", 1.001, form.terms.price, decimal_separator);
  layout->addRow(Pick(language, "Price taken:", "Взятый коэффициент:"), price);
  auto* stake = NumberBox(dialog, "BetStake", 0.001, form.terms.stake, decimal_separator);
  layout->addRow(Pick(language, "Stake:", "Ставка:"), stake);
  // Connected after the index is set, so opening keeps the stored price; only a later switch
  // replaces it, and a side with no odds keeps the price shown.
  QObject::connect(side, &QComboBox::currentIndexChanged, dialog,
                   [price, under = form.under_price, over = form.over_price](int index) {
                     const std::optional<double>& odds = index == 1 ? over : under;
                     if (odds) price->setValue(*odds);
                   });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->setObjectName(QStringLiteral("BetButtons"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog,
                   [dialog, side, price, stake, keep, terms = form.terms]() mutable {
                     terms.side = side->currentIndex() == 1 ? BetSide::kOver : BetSide::kUnder;
                     terms.price = price->value();
                     terms.stake = stake->value();
                     if (keep(terms)) dialog->close();
                   });
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addRow(buttons);
  // show() returns at once; the dialog deletes itself when closed, as FreshDialog set it up.
  dialog->show();
  return dialog;
}

}  // namespace kavero::app
