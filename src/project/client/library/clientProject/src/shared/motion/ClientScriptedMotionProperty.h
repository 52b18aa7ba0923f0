#ifndef INCLUDED_ClientScriptedMotionProperty_H
#define INCLUDED_ClientScriptedMotionProperty_H

#include "shared/motion/ScriptedMotionProperty.h"

#include <memory>

class ClientScriptedMotionPropertyTemplate;

// The client's scripted motion: the game library's curves, started where and when the server
// says. Each baseline block restarts the motion from its start transform at its elapsed time,
// scaled by its factor:
//
//   Vector start position (three floats), uint32 packed rotation, float elapsed seconds, float scale
//
// A block shorter than its fields changes nothing (the reader warns). A field that is not
// finite keeps the value it had (the start transform whole when the position is not finite),
// so that the server's bytes never place the object at a position that is not a number.
// Finite values so large that the curves' pose overflows leave the object where it was, with
// the base's warning.
class ClientScriptedMotionProperty : public ScriptedMotionProperty
{
public:
	ClientScriptedMotionProperty(Object & owner, std::shared_ptr<ClientScriptedMotionPropertyTemplate const> const & scriptedTemplate);
	~ClientScriptedMotionProperty() override;

	// Reads the block above; nothing is packed (the base writes nothing).
	void unpackBaselines(MessageReader & reader) override;
};

#endif
