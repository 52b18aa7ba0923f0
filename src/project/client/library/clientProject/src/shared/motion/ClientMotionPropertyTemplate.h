#ifndef INCLUDED_ClientMotionPropertyTemplate_H
#define INCLUDED_ClientMotionPropertyTemplate_H

#include "shared/motion/MotionPropertyTemplate.h"

// The client's motion template: the same file, tag "CMOT" and values as the game library's,
// bound in its place, so that every object whose template names a motion template walks with
// a ClientMotionProperty (the server's move-to, facing the ability target, the debug motion).
class ClientMotionPropertyTemplate : public MotionPropertyTemplate
{
public:
	// Binds "CMOT" again to this class with the same default file; the game library's exit
	// chain entry removes the tag (this class's own, when the game library bound none).
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	using MotionPropertyTemplate::MotionPropertyTemplate;
	~ClientMotionPropertyTemplate() override;

	// A ClientMotionProperty; none, with a warning, for an owner that has a motion property.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
