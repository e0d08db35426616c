#include "entry/pickers.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/screen.h"

namespace entry {

namespace {

// A box that only offers choices: any text may be typed, entries stay as added (repeats too),
// and nothing typed is completed or added to the list.
void makePicker(QComboBox* box) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setDuplicatesEnabled(true);
  box->setCompleter(nullptr);
  // QComboBox takes a typed text that matches an entry as a pick of it when the typing ends
  // (focus leaves, Enter): here that is typing, and refills nothing.
  QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
}

void emptyText(QComboBox* box) {
  // No entry stays current, so the arrow keys start again from the first entry.
  if (box->currentIndex() != -1) box->setCurrentIndex(-1);
  if (!box->currentText().isEmpty()) box->setEditText(QString());
}

}  // namespace

Pickers::Pickers(frame::Screen& screen) : screen_(screen) {}

void Pickers::attach(QComboBox* group, QComboBox* itemName, QComboBox* size) {
  group_ = group;
  itemName_ = itemName;
  size_ = size;
  for (QComboBox* box : {group_, itemName_, size_}) makePicker(box);
  QObject::connect(group_, &QComboBox::activated, group_,
                   [this] { screen_.run([this] { groupPicked(); }); });
  QObject::connect(itemName_, &QComboBox::activated, itemName_,
                   [this] { screen_.run([this] { itemNamePicked(); }); });
}

void Pickers::fillGroups() {
  group_->addItems(data::items::groups(screen_.connection()));
  emptyText(group_);
}

void Pickers::clearTexts() {
  for (QComboBox* box : {group_, itemName_, size_}) emptyText(box);
}

ItemKey Pickers::key() const {
  return {group_->currentText(), itemName_->currentText(), size_->currentText()};
}

void Pickers::groupPicked() {
  // The size box keeps its text and list until an item name is picked.
  refill(itemName_,
         [this] { return data::items::namesOfGroup(screen_.connection(), group_->currentText()); });
}

void Pickers::itemNamePicked() {
  refill(size_, [this] {
    return data::items::sizesOf(screen_.connection(), group_->currentText(),
                                itemName_->currentText());
  });
}

void Pickers::refill(QComboBox* box, const std::function<QStringList()>& entries) {
  box->clear();
  emptyText(box);
  box->addItems(entries());
  emptyText(box);
}

}  // namespace entry
