#ifndef INCLUDED_MouseTranslateWindow_H
#define INCLUDED_MouseTranslateWindow_H

// The debug switch of a mouse-translating window: the flag "renderSmallMouseCursor" of
// "ClientProject/MouseTranslateWindow". The client makes no such window, so none is ever
// active; the intro cutscene asks before it goes on.
class MouseTranslateWindow
{
public:
	// Registers the flag, and its removal on the ExitChain as "MouseTranslateWindow".
	static void install();
	// Whether any mouse-translating window lives.
	static bool isActive();
	static bool getRenderSmallMouseCursor();

private:
	static void remove();
};

#endif
