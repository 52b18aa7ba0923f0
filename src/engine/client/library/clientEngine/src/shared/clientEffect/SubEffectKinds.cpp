/*
 * Runs every sub-effect install of the client engine in one fixed sequence. First come the
 * template factory and the template kinds, then the compatibility table, then the modifier factory
 * and the modifier kinds, and last the run-time kinds. Each factory is installed ahead of the
 * kinds in its group.
 */
#include "shared/clientEffect/SubEffectKinds.h"

#include "shared/clientEffect/SubEffectCompatibilityTable.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/clientEffect/subEffectObject/SubEffectObjects.h"
#include "shared/clientEffect/subEffectTemplate/CameraSubEffectModifierKinds.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectModifierKinds.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"

void SubEffectKinds::install()
{
	SubEffectTemplateFactory::install();
	// Installs the ten template kinds in alphabetical order, each one once.
	AnimationEventSubEffectTemplate::install();
	AnimationStateModifierSubEffectTemplate::install();
	AppearanceSubEffectTemplate::install();
	CameraSubEffectTemplate::install();
	ColorMultiplierSubEffectTemplate::install();
	GameEventSubEffectTemplate::install();
	HighlightSubEffectTemplate::install();
	LightSubEffectTemplate::install();
	ObjectSubEffectTemplate::install();
	SoundSubEffectTemplate::install();
	// The table also names HideEquipmentSlotSubEffectTemplate, which no call in this list
	// installs.
	SubEffectCompatibilityTable::install();
	SubEffectModifierFactory::install();
	// Installs sixteen modifier kinds: the activate kind, the six camera kinds, and one kind for
	// each of the nine other template kinds.
	ActivateSubEffectModifier::install();
	AnimationEventSubEffectModifier::install();
	AnimationStateModifierSubEffectModifier::install();
	AppearanceSubEffectModifier::install();
	CameraCutsceneSubEffectModifier::install();
	CameraDisableHudSubEffectModifier::install();
	CameraFlashSubEffectModifier::install();
	CameraFovSubEffectModifier::install();
	CameraShakeSubEffectModifier::install();
	CameraTransformSubEffectModifier::install();
	ColorMultiplierSubEffectModifier::install();
	GameEventSubEffectModifier::install();
	HighlightSubEffectModifier::install();
	LightSubEffectModifier::install();
	ObjectSubEffectModifier::install();
	SoundSubEffectModifier::install();
	// Installs ten run-time kinds, which match the ten template kinds one for one by name.
	AnimationEventSubEffect::install();
	AnimationStateModifierSubEffect::install();
	AppearanceSubEffect::install();
	CameraSubEffect::install();
	ColorMultiplierSubEffect::install();
	GameEventSubEffect::install();
	HighlightSubEffect::install();
	LightSubEffect::install();
	ObjectSubEffect::install();
	SoundSubEffect::install();
}
