#ifndef INCLUDED_CheckAnimationStateModifierObjectPrerequisite_H
#define INCLUDED_CheckAnimationStateModifierObjectPrerequisite_H

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <typeinfo>

class DataFileReadInterface;

// Satisfied when the object's having the named animation-state modifier equals the value
// (an object without an animation property has none):
//
//   FORM "ASOP" > FORM "0000" > CHUNK "DATA" (string: modifier name, int8: value)
//
// A name the modifier table lacks still works, since ids are the CRCs of names; validation
// warns about it.
class CheckAnimationStateModifierObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	CheckAnimationStateModifierObjectPrerequisite();
	CheckAnimationStateModifierObjectPrerequisite(CrcString const & animationStateModifier, bool value);

	CrcString const & getAnimationStateModifier() const;
	bool getValue() const;

	// What isSatisfied answers, inline for callers that check this kind every frame; they may
	// keep where the object's answerer was found for the next test.
	bool test(Object const & object, RememberedAnswerer & answerer) const
	{
		// Asking changes nothing of the object.
		return HasAnimationStateModifierQuery::get().ask(const_cast<Object &>(object).getEventContext(), answerer, false, m_animationStateModifier.getCrc()) == m_value;
	}

	bool isSatisfied(Object const & object) const override;
	// The prerequisite when it is exactly of this kind, else null. Compared by type
	// information's address: were it another copy, this kind would only lose its inline test.
	static CheckAnimationStateModifierObjectPrerequisite const * asExactly(ObjectPrerequisite const * const prerequisite)
	{
		if (!prerequisite || &typeid(*prerequisite) != &typeid(CheckAnimationStateModifierObjectPrerequisite))
			return nullptr;
		return static_cast<CheckAnimationStateModifierObjectPrerequisite const *>(prerequisite);
	}
	// Whether a prerequisite holds for the object: one of exactly this kind tested inline as
	// above, any other through its virtual call.
	static bool isSatisfied(ObjectPrerequisite const & prerequisite, Object const & object, RememberedAnswerer & answerer)
	{
		CheckAnimationStateModifierObjectPrerequisite const * const check = asExactly(&prerequisite);
		return check ? check->test(object, answerer) : prerequisite.isSatisfied(object);
	}
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();

	CrcString m_animationStateModifier;
	bool m_value;
};

#endif
