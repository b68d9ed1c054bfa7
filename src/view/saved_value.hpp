// Puts a shared value back when the scope that borrowed it ends, on every way out.
#pragma once

#include "scenario/numbers.hpp"

namespace tavro::view {

class SavedValue {
 public:
  explicit SavedValue(Number& value) : value_(value), saved_(value) {}
  ~SavedValue() { value_ = saved_; }
  SavedValue(const SavedValue&) = delete;
  SavedValue& operator=(const SavedValue&) = delete;

 private:
  Number& value_;
  Number saved_;
};

}  // namespace tavro::view
