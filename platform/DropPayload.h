#pragma once
// The items of one drag-and-drop operation, with one of them current.

#include <vector>

#include "platform/FileItem.h"

namespace platform {

class DropPayload {
 public:
  // One entry per dragged item; an entry that is nothing stands for an item without a file.
  explicit DropPayload(std::vector<FileItemPtr> items) : items_(std::move(items)) {}

  void MoveFirst() { current_ = 0; }
  bool FileItemAvailable() const { return current_ < items_.size() && items_[current_] != nullptr; }
  FileItemPtr CurrentItem() const { return current_ < items_.size() ? items_[current_] : nullptr; }
  // Makes the next item current; false when there is none.
  bool NextItem() {
    if (current_ + 1 >= items_.size()) return false;
    ++current_;
    return true;
  }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<FileItemPtr> items_;
  size_t current_ = 0;
};

// The drop action passed with drag events; the system reads none of them.
enum DropAction : int64_t { kDropActionDefault = 0, kDropActionCopy = 1, kDropActionMove = 2, kDropActionLink = 3 };

}  // namespace platform
