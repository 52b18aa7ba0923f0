#ifndef INCLUDED_GraphicsViewController_H
#define INCLUDED_GraphicsViewController_H

#include "shared/InputSink.h"

class EAGLView;

// The window's root view controller: it starts and stops the view's frames, keeps the
// interface in landscape, and hands touches (turned from view points into pixels) and the
// shake to the game through ClientBridge. On Linux the scale is 1, a desktop never rotates
// (the orientation answers are kept for the game's lock) and there are no memory warnings.
class GraphicsViewController
{
public:
	// The landscape orientations as the phone numbers them, and their mask.
	enum Orientation
	{
		O_landscapeRight = 3,
		O_landscapeLeft = 4
	};
	static int const cms_supportedOrientations = 24;

	GraphicsViewController(EAGLView & view, float scale);

	void viewDidAppear();
	void viewDidDisappear();
	void startAnimation();
	void stopAnimation();

	int supportedInterfaceOrientations() const;
	bool shouldAutorotate(bool orientationLocked) const;
	bool shouldAutorotateToInterfaceOrientation(int orientation, bool orientationLocked) const;
	void didRotateFromInterfaceOrientation(int currentOrientation);

	// Each hands on the touches of the event whose phase fits; cancelled hands on all.
	void touchesBegan(InputSink::Touches const & touches);
	void touchesMoved(InputSink::Touches const & touches);
	void touchesEnded(InputSink::Touches const & touches);
	void touchesCancelled(InputSink::Touches const & touches);
	void motionBegan();
	void motionEnded();
	void motionCancelled();

	float getScale() const;

private:
	EAGLView & m_view;
	float m_scale;
	bool m_orientationSet;
	int m_orientation;
};

#endif
