#pragma once
// A multi-line text box with both scroll bars and an optional length limit (line breaks count).
// Its text() gives line breaks as CR LF pairs, as the shop's tables store them.

#include <QPlainTextEdit>

namespace frame {

class MemoBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MemoBox(QWidget* parent = nullptr);
  void setMaxLength(int maxLength);  // 0: no limit
  int maxLength() const { return maxLength_; }
  QString text() const;               // CR LF line breaks
  void setText(const QString& text);  // takes CR LF or LF

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  int maxLength_ = 0;
};

}  // namespace frame
