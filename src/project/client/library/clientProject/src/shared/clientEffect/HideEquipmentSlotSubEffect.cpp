/*
 * Hides equipment slots on the effect's owner object while the sub-effect lives, and shows them
 * again at most once. start records the owner weakly and copies the slots, then adds one hide
 * request per slot. onStop, onRemove and the destructor all go through restore, whose m_restored
 * flag turns every call after the first into nothing.
 */
#include "shared/clientEffect/HideEquipmentSlotSubEffect.h"

#include "shared/inventory/ClientInventoryProperty.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/object/Object.h"

char const * const HideEquipmentSlotSubEffect::cms_className = "HideEquipmentSlotSubEffect";

HideEquipmentSlotSubEffect::HideEquipmentSlotSubEffect(SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_hiddenOn(),
	m_appliedSlots(),
	m_restored(false)
{
}

HideEquipmentSlotSubEffect::~HideEquipmentSlotSubEffect()
{
	// An effect destroyed before it ran either hook would otherwise leave the slots hidden.
	restore();
}

void HideEquipmentSlotSubEffect::start(ClientEffectObject & effect, std::vector<CrcString> const & slots)
{
	std::shared_ptr<Object> const owner = effect.getOwnerObject();
	ClientInventoryProperty * const inventory = owner ? ClientInventoryProperty::find(*owner) : nullptr;
	// Nothing is recorded here, so restore later finds no slots and returns without touching
	// anything.
	if (!inventory)
		return;
	m_hiddenOn = owner;
	m_appliedSlots = slots;
	for (CrcString const & slot : m_appliedSlots)
		inventory->addHiddenEquipmentSlot(slot.getCrc());
}

void HideEquipmentSlotSubEffect::onStop()
{
	restore();
}

void HideEquipmentSlotSubEffect::onRemove(ClientEffectObject &)
{
	restore();
}

std::vector<CrcString> const & HideEquipmentSlotSubEffect::getAppliedSlots() const
{
	return m_appliedSlots;
}

bool HideEquipmentSlotSubEffect::isRestored() const
{
	return m_restored;
}

void HideEquipmentSlotSubEffect::restore()
{
	if (m_appliedSlots.empty() || m_restored)
		return;
	// Set before the owner is looked up, so an owner that has since gone still counts as restored
	// and is never retried.
	m_restored = true;
	std::shared_ptr<Object> const owner = m_hiddenOn.lock();
	ClientInventoryProperty * const inventory = owner ? ClientInventoryProperty::find(*owner) : nullptr;
	if (!inventory)
		return;
	for (CrcString const & slot : m_appliedSlots)
		inventory->removeHiddenEquipmentSlot(slot.getCrc());
}
