// "初期値に戻す": the adapter back to its factory settings, then everything read again.
#pragma once

namespace r5 {

struct R5Core;

// True when the adapter accepted "ATZ1".
bool Send_ATZ1(R5Core& core);

// Asks first; on Yes resets the adapter and reads its settings back into the model and the
// settings table.
void Do_Initialize(R5Core& core);

}  // namespace r5
