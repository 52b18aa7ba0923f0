#ifndef INCLUDED_ImageMotionWindow_H
#define INCLUDED_ImageMotionWindow_H

#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <memory>
#include <vector>

class Callback;
class Icon;

// Icons flying across a host window's page (rewards travelling to a control): each motion
// moves and scales its copies linearly from a start to an end rectangle, copy i flying during
// [interval × i, interval × i + duration), and runs its callback once when copy 0 arrives.
// The host passes it its updates and draws it over its own page; it never enters the window
// manager's stack and takes no input.
class ImageMotionWindow : public Window
{
public:
	ImageMotionWindow();
	~ImageMotionWindow() override;

	// A negative number of copies is taken as 0 (the motion ends at the next update without
	// its callback); with a duration of 0 or less each copy arrives when its flight would
	// start, and nothing is drawn. The callback may be empty.
	void addImageMotion(std::shared_ptr<Icon const> const & icon, Vector2d const & start, Vector2d const & end, Vector2d const & startSize, Vector2d const & endSize, int copies, std::shared_ptr<Callback> const & callback, float duration, float interval);

	// Updates the motions by the elapsed seconds and drops those whose copies have all
	// arrived; passes every event on.
	int handleEvent(WindowEvent & event) override;
	// Draws every copy in flight, motions in the order added; nothing below it.
	void draw(RenderInterface & renderInterface) override;

	int getNumberOfMotions() const;

private:
	struct ImageData
	{
		std::shared_ptr<Icon const> icon;
		Vector2d start;
		Vector2d end;
		Vector2d startSize;
		Vector2d endSize;
		float duration = 0.0f;
		int copies = 0;
		float interval = 0.0f;
		std::shared_ptr<Callback> callback;
		float elapsed = 0.0f;
		int arrived = 0;
	};

	static void update(ImageData & motion, float elapsedSeconds);

	UiRenderer m_renderer;
	std::vector<std::shared_ptr<ImageData>> m_motions;
};

#endif
