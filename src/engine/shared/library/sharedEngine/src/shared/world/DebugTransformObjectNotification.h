#ifndef INCLUDED_DebugTransformObjectNotification_H
#define INCLUDED_DebugTransformObjectNotification_H

#include "shared/object/ObjectNotification.h"

// Warns about objects whose frame is not valid when they enter the world and whenever their
// frame changes. One instance serves the whole program; whoever wants the check attaches it.
class DebugTransformObjectNotification : public ObjectNotification
{
public:
	// Reads whether the check is wanted ("addDebugTransformObjectNotification").
	static void install();
	static bool isWanted();
	static DebugTransformObjectNotification & getInstance();

	void addedToWorld(std::shared_ptr<Object> const & object) override;
	void positionAndRotationChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p) override;
	void positionChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p) override;
	void rotationChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p) override;

private:
	static void check(Object const & object, Transform const & previousTransform_o2p);
};

#endif
