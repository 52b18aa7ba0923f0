#ifndef INCLUDED_SubEffectTemplate_H
#define INCLUDED_SubEffectTemplate_H

#include "shared/clientEffect/TrackObject.h"

#include <memory>

class ClientEffectObject;
class SubEffect;
class SubEffectModifier;
class SubEffectModifierTrack;

// One track of a client effect: what kind of thing plays (each kind its own class, made by
// SubEffectTemplateFactory from its class name), with the modifier track that says when and
// how. A playing effect asks it for a running SubEffect when one of its modifiers first
// becomes active.
//
//   FORM "STMP" > FORM "0000" > the track (FORM "SETO"), FORM "TRCK" > FORM "0000" > the
//   modifier track (FORM "SEMT")
//
// Kinds wrap this form in their own, with their data after it.
class SubEffectTemplate : public TrackObject
{
public:
	SubEffectTemplate();
	~SubEffectTemplate() override;

	CrcString const & getTypeName() const override;
	void read(DataFileReadInterface & reader) override;
	void write(DataFileWriteInterface & writer) const override;
	// The modifier track's checks, then a warning for every modifier whose kind the
	// compatibility table does not allow on this kind.
	void validate(CrcString const & context) const override;

	// A plain SubEffect in this base.
	virtual std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const;

	SubEffectModifierTrack & getModifierTrack();
	SubEffectModifierTrack const & getModifierTrack() const;
	bool isModifierAllowed(SubEffectModifier const & modifier) const;

private:
	std::shared_ptr<SubEffectModifierTrack> const m_modifierTrack;
};

#endif
