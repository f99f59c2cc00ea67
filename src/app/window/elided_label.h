#pragma once
// A label that wraps its text onto at most a few lines of its width, cuts the
// last one with "…" where the text goes on, and keeps the whole text for
// whoever asks. A one-line label can fill a strip no higher than its font's
// letters.
#include <QLabel>
#include <QString>

namespace kavero::app {

class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // `tail` always shows whole, after `text` cut where the two do not fit.
  void SetFullText(const QString& text, const QString& tail = {});
  void SetMaxLines(int lines);
  // One line whose letters, not its font's whole line height, fill the label:
  // the line sits on a baseline as low as the descenders allow.
  void SetTightLine(bool tight);
  QString FullText() const { return full_text_ + tail_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Elide();

  QString full_text_;
  QString tail_;
  int max_lines_ = 1;
  bool tight_ = false;
};

}  // namespace kavero::app
