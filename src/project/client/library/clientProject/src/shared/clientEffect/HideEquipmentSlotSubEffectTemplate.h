#ifndef INCLUDED_HideEquipmentSlotSubEffectTemplate_H
#define INCLUDED_HideEquipmentSlotSubEffectTemplate_H

#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectTemplate.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/clientEffect/subEffectTemplate/TrackObjectKind.h"

#include <vector>

// The client game's own kind of client-effect track: while it runs, equipment slots of the
// object the effect plays on are hidden (a helmet taken off for a cutscene, a cloak during a
// transformation). Its sub-effect asks the object's ClientInventoryProperty to hide the slots
// and to show them again; the modifier kind does nothing but keep the track active.
//
//   FORM "HEQT" > FORM "0000" > "STMP", CHUNK "CLNT": one equipment slot name after another,
//   to the end of the chunk
class HideEquipmentSlotSubEffectTemplate : public TrackObjectKind<HideEquipmentSlotSubEffectTemplate, OwnFormTrackObject<SubEffectTemplate>, SubEffectTemplateFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	HideEquipmentSlotSubEffectTemplate();

	std::shared_ptr<SubEffect> createSubEffect(ClientEffectObject & effect) const override;

	// A sub-encoder "HideEquipmentSlotSubEffect" with the list "hide equipment slots" of
	// elements "slot", chosen among the equipment slot table's names.
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;

	std::vector<CrcString> const & getSlots() const;
	void setSlots(std::vector<CrcString> const & slots);

protected:
	Tag getFormTag() const override;
	Tag getNewestVersion() const override;
	void readOwn(DataFileReadInterface & reader, Tag version) override;
	void writeOwn(DataFileWriteInterface & writer) const override;

private:
	std::vector<CrcString> m_slots;
};

// The modifier that the editor attaches to the kind's tracks: it applies nothing; the base's
// "SFXM" data says when the track is active.
class HideEquipmentSlotSubEffectModifier : public TrackObjectKind<HideEquipmentSlotSubEffectModifier, SubEffectModifier, SubEffectModifierFactory>
{
public:
	static char const * const cms_name;
	static char const * const cms_alias;
	void apply(ClientEffectObject & effect, SubEffect & subEffect, float windowStart, float windowEnd, float time) override;
};

#endif
