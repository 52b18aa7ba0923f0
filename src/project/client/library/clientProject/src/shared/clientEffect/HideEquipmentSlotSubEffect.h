#ifndef INCLUDED_HideEquipmentSlotSubEffect_H
#define INCLUDED_HideEquipmentSlotSubEffect_H

#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/subEffectObject/SubEffectPool.h"
#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class Object;

// The running side of a hide-equipment-slot track: started on the object its effect plays
// on, it puts one hide request per slot of its template on that object's inventory property
// and withdraws them again, once, at the first of its finish hook, its removal hook and its
// own destruction. It keeps the object weakly: an object gone meanwhile has nothing left to
// show, and an effect destroyed before either hook ran (its object lives on) still has its
// requests withdrawn. On an object without the client's inventory property it does nothing.
// Pool "HideEquipmentSlotSubEffect": the set-up installs it after the kind and its modifier.
class HideEquipmentSlotSubEffect final : public SubEffect, public SubEffectPool<HideEquipmentSlotSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<HideEquipmentSlotSubEffect>::operator new;
	using SubEffectPool<HideEquipmentSlotSubEffect>::operator delete;

	explicit HideEquipmentSlotSubEffect(SubEffectTemplate const & subEffectTemplate);
	~HideEquipmentSlotSubEffect() override;

	// Hides the slots on the object the effect plays on, when it has the property.
	void start(ClientEffectObject & effect, std::vector<CrcString> const & slots);
	void onStop() override;
	void onRemove(ClientEffectObject & effect) override;

	// The slots it hid; empty when it hid none.
	std::vector<CrcString> const & getAppliedSlots() const;
	bool isRestored() const;

private:
	void restore();

	std::weak_ptr<Object> m_hiddenOn;
	std::vector<CrcString> m_appliedSlots;
	bool m_restored;
};

#endif
