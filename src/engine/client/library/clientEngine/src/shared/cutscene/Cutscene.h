#ifndef INCLUDED_Cutscene_H
#define INCLUDED_Cutscene_H

class RenderInterface;
class UiRenderer;

// A short timed presentation of clips. What the user interface asks of a cutscene is its
// length and two ways of drawing it; the cutscene resource itself, with its clips and file
// form, implements them.
class Cutscene
{
public:
	virtual ~Cutscene();

	// Seconds: the latest end time of the clips, never less than 1.0.
	virtual float getDuration() const = 0;
	// Draws every clip, in order, at the time, scaled and placed at (x, y).
	virtual void render(UiRenderer & renderer, float time, float xScale, float yScale, float alpha, float x, float y) const = 0;
	// Draws the cutscene scaled to the screen at the time.
	virtual void renderToScreen(RenderInterface & renderInterface, float time) const = 0;
	// A cutscene marked audio-only switches the game's sound to its cutscene mode while it plays.
	virtual bool isAudioOnly() const;
	// The four restrictions it puts on the player while it plays, in this order: hide the
	// heads-up display, no camera adjustment, no motion, no interaction. None by default.
	virtual bool getCameraFlag(int index) const;
};

#endif
