/*
 * Keeps a list of icon flights: addImageMotion appends one, and each update event advances every
 * motion's clock and counts the copies that reached their end. draw places each copy still in
 * flight by interpolating position and size linearly. A motion leaves the list on the update at
 * which its arrival count equals its number of copies.
 */
#include "shared/window/ImageMotionWindow.h"

#include "shared/utility/Callback.h"

#include "shared/icon/Icon.h"
#include "shared/math/Rectangle2d.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>

ImageMotionWindow::ImageMotionWindow() :
	Window("ImageMotionWindow", 0),
	m_renderer(),
	m_motions()
{
}

ImageMotionWindow::~ImageMotionWindow() = default;

void ImageMotionWindow::addImageMotion(std::shared_ptr<Icon const> const & icon, Vector2d const & start, Vector2d const & end, Vector2d const & startSize, Vector2d const & endSize, int const copies, std::shared_ptr<Callback> const & callback, float const duration, float const interval)
{
	std::shared_ptr<ImageData> const motion = std::make_shared<ImageData>();
	motion->icon = icon;
	motion->start = start;
	motion->end = end;
	motion->startSize = startSize;
	motion->endSize = endSize;
	// A negative duration would let a copy arrive before it starts; a negative count would
	// never be reached by the arrivals.
	motion->duration = std::max(duration, 0.0f);
	motion->copies = std::max(copies, 0);
	motion->interval = interval;
	motion->callback = callback;
	m_motions.push_back(motion);
}

void ImageMotionWindow::update(ImageData & motion, float const elapsedSeconds)
{
	if (motion.arrived == motion.copies)
		return;
	motion.elapsed += elapsedSeconds;
	// Copy i arrives once elapsed reaches interval × i + duration. With interval 0.1, duration 0.5
	// and 3 copies, they arrive at 0.5, 0.6 and 0.7 s, and a single 1 s update lands all three at
	// once. The callback runs only on the arrival of copy 0, so once per motion.
	for (int i = 0; i < motion.copies; ++i)
	{
		if (motion.elapsed >= motion.interval * static_cast<float>(i) + motion.duration && i >= motion.arrived)
		{
			++motion.arrived;
			if (i == 0 && motion.callback)
				motion.callback->run();
		}
	}
}

int ImageMotionWindow::handleEvent(WindowEvent & event)
{
	if (event.kind == WindowEvent::K_update)
	{
		// By index, over the motions there were: a callback may add one.
		size_t const count = m_motions.size();
		for (size_t index = 0; index < count; ++index)
		{
			// A local shared pointer holds the motion, so a callback that appends to m_motions and
			// moves its storage cannot free the motion being updated.
			std::shared_ptr<ImageData> const motion = m_motions[index];
			update(*motion, event.elapsedSeconds);
		}
		std::erase_if(m_motions, [](std::shared_ptr<ImageData> const & motion) { return motion->arrived == motion->copies; });
	}
	return A_pass;
}

void ImageMotionWindow::draw(RenderInterface &)
{
	for (std::shared_ptr<ImageData> const & motion : m_motions)
	{
		if (!motion->icon || motion->duration <= 0.0f)
			continue;
		std::shared_ptr<UiImage> const image = motion->icon->getImage();
		for (int i = 0; i < motion->copies; ++i)
		{
			float const begin = motion->interval * static_cast<float>(i);
			if (motion->elapsed < begin || motion->elapsed >= begin + motion->duration)
				continue;
			// With start (0, 0), end (100, 50) and duration 0.5, copy 0 at 0.25 s has t = 0.5 and
			// is drawn at (50, 25).
			float const t = std::clamp((motion->elapsed - begin) / motion->duration, 0.0f, 1.0f);
			Vector2d const position = motion->start + (motion->end - motion->start) * t;
			Vector2d const size = motion->startSize + (motion->endSize - motion->startSize) * t;
			m_renderer.addImage(image, position, size, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
		}
	}
	// Submitted every frame, even when no copy was added.
	m_renderer.submitDrawCommand(Vector2d());
}

int ImageMotionWindow::getNumberOfMotions() const
{
	return static_cast<int>(m_motions.size());
}
