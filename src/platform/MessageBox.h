#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace platform {

enum class MsgBoxButtons { OkOnly, YesNo };

inline constexpr int16_t kMsgBoxOk = 1;
inline constexpr int16_t kMsgBoxYes = 6;
inline constexpr int16_t kMsgBoxNo = 7;

// A modal message box without icon, buttons in Chinese ("确定", "是", "否");
// Yes is the default of a Yes/No box. Returns the answer (1 OK, 6 Yes, 7 No).
int16_t MsgBox(QWidget* parent, const QString& prompt, MsgBoxButtons buttons, const QString& title);

}  // namespace platform
