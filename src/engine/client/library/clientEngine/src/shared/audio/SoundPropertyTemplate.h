#ifndef INCLUDED_SoundPropertyTemplate_H
#define INCLUDED_SoundPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>

class DataFileReadInterface;
class SoundTemplate;

namespace SoundPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Gives an object one sound through its object template: the sound template named here plays
// while the object is in the world (SoundProperty).
//
//   FORM "SNDP" > FORM "0000" > CHUNK "SNDT": string, the ".snd" file; empty for none
//
// Any other version is fatal. The sound template stays loaded while this template lives.
class SoundPropertyTemplate : public PropertyTemplateTemplate<makeTag("SNDP"), &SoundPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "SNDP" in the property template list; the exit chain unbinds it under
	// "SoundPropertyTemplate".
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// No file: the sound-template list's default sound ("sound/defaultsound.snd").
	SoundPropertyTemplate();
	SoundPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~SoundPropertyTemplate() override;

	// "SNDP".
	Tag getBasePropertyTag() const override;
	// A new SoundProperty of the owner.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads its own file again; a missing file is fatal.
	void reload() override;

	// Empty when the file names none.
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const;
	// Empty when there is no sound template.
	CrcString const & getSoundTemplateName() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	std::shared_ptr<SoundTemplate const> m_soundTemplate;
};

#endif
