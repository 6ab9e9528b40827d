/*
 * Stores an input value and calls the record's listeners around the store.
 */
#include "game/services/input/input_data.h"

namespace qv {

void InputDataBase::SetData(float value, float time) {
  OldValue = FireValue;
  DStartUpdateCallBack(*this);
  FireValue = value;
  FireTime = time;
  ++FireNumber;
  DEndUpdateCallBack(*this);
  if (OldValue != FireValue) DChangedCallBack(*this);
}

void InputDataBase::SetLastActiveValue() {
  // Called at 1 and then at 0, it leaves 1.
  if (FireValue != 0) LastActiveValue = FireValue;
}

}  // namespace qv
