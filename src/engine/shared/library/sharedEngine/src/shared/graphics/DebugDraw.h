#ifndef INCLUDED_DebugDraw_H
#define INCLUDED_DebugDraw_H

// The process-wide switches of the appearances' own debug drawing (hardpoint frames and
// labels, skeletons): whether it happens at all, off at start, and the size of the frames it
// draws, 0.1 at the start level. Nothing in the game changes them; a debugging aid or a test does.
class DebugDraw
{
public:
	static bool isEnabled();
	static void setEnabled(bool enabled);

	// Levels 1 to 4 give 0.1, 1, 10 and 100; any other level 0.01.
	static float getScale();
	static int getLevel();
	static void setLevel(int level);
};

#endif
