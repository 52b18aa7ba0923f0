/*
 * Defines the hide-equipment-slot track kind and its modifier. The template keeps a list of slot
 * names, moves it through the editor's DataEncoder and through the binary chunk "CLNT", and passes
 * it to each sub-effect it creates. The sub-effect copies the list and starts hiding at once. The
 * modifier's apply is empty, so the template data alone decides what is hidden.
 */
#include "shared/clientEffect/HideEquipmentSlotSubEffectTemplate.h"

#include "shared/clientEffect/HideEquipmentSlotSubEffect.h"

#include "shared/inventory/EquipmentSlotTable.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/PackedArgb.h"

namespace HideEquipmentSlotSubEffectTemplateNamespace
{
	// The form, version and chunk tags of the layout in the class comment. The version tag is also
	// what getNewestVersion reports.
	Tag const cms_hideForm = makeTag("HEQT");
	Tag const cms_hideVersion = makeTag("0000");
	Tag const cms_hideSlots = makeTag("CLNT");
	char const * const cms_ownEncoder = "HideEquipmentSlotSubEffect";
	char const * const cms_slotList = "hide equipment slots";
	char const * const cms_slotElement = "slot";
}

using namespace HideEquipmentSlotSubEffectTemplateNamespace;

// ======================================================================

char const * const HideEquipmentSlotSubEffectTemplate::cms_name = "HideEquipmentSlotSubEffectTemplate";
char const * const HideEquipmentSlotSubEffectTemplate::cms_alias = nullptr;

HideEquipmentSlotSubEffectTemplate::HideEquipmentSlotSubEffectTemplate() :
	m_slots()
{
	setTrackColors(PackedArgb(255, 0, 0, 255), PackedArgb(255, 255, 255, 0));
}

std::shared_ptr<SubEffect> HideEquipmentSlotSubEffectTemplate::createSubEffect(ClientEffectObject & effect) const
{
	// Started before being returned, so the slots are hidden from the moment the sub-effect
	// exists.
	std::shared_ptr<HideEquipmentSlotSubEffect> const made = HideEquipmentSlotSubEffect::make(*this);
	made->start(effect, m_slots);
	return made;
}

void HideEquipmentSlotSubEffectTemplate::encode(DataEncoder & encoder) const
{
	SubEffectTemplate::encode(encoder);
	DataEncoder own;
	// The offered choices are the equipment slot table's names, and m_slots is the current
	// selection.
	own.setStringSelectionList(cms_slotList, cms_slotElement, EquipmentSlotTable::getSlots(), m_slots);
	encoder.setSubEncoder(cms_ownEncoder, own);
}

void HideEquipmentSlotSubEffectTemplate::decode(DataEncoder const & encoder)
{
	SubEffectTemplate::decode(encoder);
	DataEncoder own;
	// Without its own sub-encoder the template keeps whatever slots it already had.
	if (!encoder.getSubEncoder(cms_ownEncoder, own))
		return;
	std::vector<CrcString> slots;
	// Replaced only when the list reads, so a failed read leaves the previous slots in place.
	if (own.getStringSelectionList(cms_slotList, cms_slotElement, slots))
		m_slots = slots;
}

std::vector<CrcString> const & HideEquipmentSlotSubEffectTemplate::getSlots() const
{
	return m_slots;
}

void HideEquipmentSlotSubEffectTemplate::setSlots(std::vector<CrcString> const & slots)
{
	m_slots = slots;
}

Tag HideEquipmentSlotSubEffectTemplate::getFormTag() const
{
	return cms_hideForm;
}

Tag HideEquipmentSlotSubEffectTemplate::getNewestVersion() const
{
	return cms_hideVersion;
}

void HideEquipmentSlotSubEffectTemplate::readOwn(DataFileReadInterface & reader, Tag)
{
	// Cleared first so that reading again replaces the list instead of appending to it.
	m_slots.clear();
	reader.enterChunk(cms_hideSlots);
	while (!reader.isAtEndOfChunk())
		reader.readString(m_slots.emplace_back());
	reader.exitChunk();
}

void HideEquipmentSlotSubEffectTemplate::writeOwn(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_hideSlots);
	for (CrcString const & slot : m_slots)
		writer.writeString(slot, "slot");
	writer.exitChunk();
}

// ======================================================================

char const * const HideEquipmentSlotSubEffectModifier::cms_name = "HideEquipmentSlotSubEffectModifier";
char const * const HideEquipmentSlotSubEffectModifier::cms_alias = nullptr;

// Deliberately empty: the track's activity window comes from the base data, and there is no value
// to apply over time.
void HideEquipmentSlotSubEffectModifier::apply(ClientEffectObject &, SubEffect &, float, float, float)
{
}
