// The small progress windows shown while the program waits for the adapter: one centred bold
// label, fixed border, no buttons. They live as long as the object that shows them.
#pragma once

#include <QWidget>

namespace r5 {

struct ProgressKind {
    const char* name;  // object name
    const char* text;  // the label
};

inline constexpr ProgressKind frmKido{"frmKido", "ただ今、起動中です ..."};
inline constexpr ProgressKind frmAdd{"frmAdd", "メモリに書き込み中です ..."};
inline constexpr ProgressKind frmFormat{"frmFormat", "初期化中です ..."};

class ProgressWindow : public QWidget {
  public:
    // Shows the window at once (modeless); destroying it unloads it.
    explicit ProgressWindow(const ProgressKind& kind);
};

}  // namespace r5
