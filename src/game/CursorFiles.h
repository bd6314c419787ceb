#pragma once
// The three cursor files the game sets, as the game names them; --check
// decodes the same three.

inline constexpr const char* kCursorOnVisitor = ".\\gameresource\\cur\\cursor1.cur";
inline constexpr const char* kCursorPressed = ".\\gameresource\\cur\\cursor2.cur";
inline constexpr const char* kCursorNormal = ".\\gameresource\\cur\\cursor3.cur";

inline constexpr const char* kCursorFiles[] = {kCursorOnVisitor, kCursorPressed, kCursorNormal};
