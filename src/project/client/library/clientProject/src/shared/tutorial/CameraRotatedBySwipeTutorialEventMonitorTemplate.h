#ifndef INCLUDED_CameraRotatedBySwipeTutorialEventMonitorTemplate_H
#define INCLUDED_CameraRotatedBySwipeTutorialEventMonitorTemplate_H

#include "shared/tutorial/AmountTutorialEventMonitorTemplate.h"

// The tutorial event monitor kind "CRBS", "Camera Rotated By Swipe": it waits for swipes that turn the camera by more than its degrees in all.
//
//   FORM "CRBS" > CHUNK "0000": float "Required Rotation (Degrees)", 0.0f by default
class CameraRotatedBySwipeTutorialEventMonitorTemplate : public AmountTutorialEventMonitorTemplate
{
public:
	static Kind const cms_kind;

	// Puts remove on the ExitChain under the class name, then registers the kind.
	static void install();
	static void remove();

	CameraRotatedBySwipeTutorialEventMonitorTemplate();
	explicit CameraRotatedBySwipeTutorialEventMonitorTemplate(DataFileReadInterface & reader);
	~CameraRotatedBySwipeTutorialEventMonitorTemplate() override;

	std::shared_ptr<TutorialEventMonitor> createMonitor(std::shared_ptr<EventContextOwner> const & owner) const override;
};

#endif
