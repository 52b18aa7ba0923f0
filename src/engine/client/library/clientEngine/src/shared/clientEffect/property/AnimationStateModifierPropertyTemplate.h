#ifndef INCLUDED_AnimationStateModifierPropertyTemplate_H
#define INCLUDED_AnimationStateModifierPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <vector>

class DataFileReadInterface;

namespace AnimationStateModifierPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// A fixed list of animation-state modifiers that an object holds while it is in the world:
//
//   FORM "ASMP" > FORM "0000" > CHUNK "DATA" (strings: the modifier names, to the end; none
//   is allowed)
//
// Names the modifier table lacks are only warned about when the object template is validated;
// at run time they travel by CRC like any other.
class AnimationStateModifierPropertyTemplate : public PropertyTemplateTemplate<makeTag("ASMP"), &AnimationStateModifierPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	typedef std::vector<CrcString> ModifierNames;

	// Binds "ASMP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);
	// "ReapplyAnimationStateModifiersEvent" on a template's own context: its properties in the
	// world take their modifiers off and put them on again. Nothing in the client fires it.
	static EventType<> const & getReapplyEvent();

	AnimationStateModifierPropertyTemplate();
	AnimationStateModifierPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns "%s: unknown animation state modifier '%s'" for each name the table lacks.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// In file order.
	ModifierNames const & getModifierNames() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	ModifierNames m_modifierNames;
};

#endif
