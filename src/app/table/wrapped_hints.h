#pragma once
// Header hints wrapped to a readable width: a header shows its section's hint
// as lines of about eighty characters, however long the hint is.
#include <QString>

class QHeaderView;

namespace kavero::app {

// `hint` as it stands where every line fits about eighty characters' width;
// else as rich text that a hint window wraps at that width, its own line
// breaks kept.
QString WrappedHint(const QString& hint);

// The header's hints, shown wrapped.
void WrapHeaderHints(QHeaderView* header);

}  // namespace kavero::app
