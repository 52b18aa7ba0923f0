#ifndef INCLUDED_ClientScriptedMotionPropertyTemplate_H
#define INCLUDED_ClientScriptedMotionPropertyTemplate_H

#include "shared/motion/ScriptedMotionPropertyTemplate.h"

// The client's scripted motion template: the same file, tag "SMOT" and curves as the game
// library's, bound in its place, so that objects whose template names one play it with a
// ClientScriptedMotionProperty from the server's baselines.
class ClientScriptedMotionPropertyTemplate : public ScriptedMotionPropertyTemplate
{
public:
	// Binds "SMOT" again to this class with the same default file; the game library's exit
	// chain entry removes the tag (this class's own, when the game library bound none).
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	using ScriptedMotionPropertyTemplate::ScriptedMotionPropertyTemplate;
	~ClientScriptedMotionPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
