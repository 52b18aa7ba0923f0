#ifndef INCLUDED_SubEffectObjects_H
#define INCLUDED_SubEffectObjects_H

#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/subEffectObject/SubEffectPool.h"
#include "shared/core/CrcString.h"
#include "shared/math/FloatArgb.h"

#include <memory>
#include <set>

class AnimationStateModifierSubEffectTemplate;
class HighlightSubEffectTemplate;
class Light;
class Object;
class Sound;
class Vector;

// The running sub-effects that the track kinds make, each from a block pool of its own. They
// hold their effect weakly: every action that needs it checks it still exists.

// Records the animation events its modifiers started (nothing reads them yet).
class AnimationEventSubEffect final : public SubEffect, public SubEffectPool<AnimationEventSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<AnimationEventSubEffect>::operator new;
	using SubEffectPool<AnimationEventSubEffect>::operator delete;

	AnimationEventSubEffect(SubEffectTemplate const & subEffectTemplate, ClientEffectObject & effect);
	void addStartedEvent(CrcString const & eventName);
	std::set<CrcString> const & getStartedEvents() const;

private:
	std::weak_ptr<ClientEffectObject> m_effect;
	std::set<CrcString> m_startedEvents;
};

// Adds the template's animation-state modifier to the attach target when made and removes it
// when stopped.
class AnimationStateModifierSubEffect : public SubEffect, public SubEffectPool<AnimationStateModifierSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<AnimationStateModifierSubEffect>::operator new;
	using SubEffectPool<AnimationStateModifierSubEffect>::operator delete;

	AnimationStateModifierSubEffect(ClientEffectObject & effect, AnimationStateModifierSubEffectTemplate const & subEffectTemplate);
	void start(ClientEffectObject & effect);
	void onStop() override;

private:
	AnimationStateModifierSubEffectTemplate const & m_asmTemplate;
	std::weak_ptr<ClientEffectObject> m_effect;
};

// Shows an appearance on a child object of the effect, placed at a hardpoint of the attach
// target. Stopped, it tells the appearances under its child's root to die out, and lingers
// until the effect detaches the child.
class AppearanceSubEffect final : public SubEffect, public SubEffectPool<AppearanceSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<AppearanceSubEffect>::operator new;
	using SubEffectPool<AppearanceSubEffect>::operator delete;

	explicit AppearanceSubEffect(SubEffectTemplate const & subEffectTemplate);
	void start(ClientEffectObject & effect, CrcString const & appearanceName, CrcString const & hardpointName);
	void updateTransform();
	bool isFinished() const override;
	void onStop() override;
	void onRemove(ClientEffectObject & effect) override;
	std::shared_ptr<Object> const & getChild() const;

private:
	std::shared_ptr<Object> m_child;
	std::weak_ptr<Object> m_attachTarget;
	CrcString const * m_hardpoint;
};

class CameraSubEffect : public SubEffect, public SubEffectPool<CameraSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<CameraSubEffect>::operator new;
	using SubEffectPool<CameraSubEffect>::operator delete;

	explicit CameraSubEffect(SubEffectTemplate const & subEffectTemplate);
};

// Tints the attach target's tree by the colour its modifier sets, children added meanwhile
// at once; white again for a removed child and for the whole tree when stopped.
class ColorMultiplierSubEffect final : public SubEffect, public SubEffectPool<ColorMultiplierSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<ColorMultiplierSubEffect>::operator new;
	using SubEffectPool<ColorMultiplierSubEffect>::operator delete;

	ColorMultiplierSubEffect(ClientEffectObject & effect, SubEffectTemplate const & subEffectTemplate);
	~ColorMultiplierSubEffect() override;
	// Raises "SetColorMultiplierEvent" over the tree only for a colour that changed.
	void setColor(FloatArgb const & color);
	// The same, set by the effect playing it, which need not be looked up.
	void setColor(ClientEffectObject & effect, FloatArgb const & color);
	FloatArgb const & getCurrentColor() const;
	void onStop() override;

private:
	void onChildObjectAdded(Object & parent, Object & child);
	void onChildObjectRemoved(Object & parent, Object & child);

	std::weak_ptr<ClientEffectObject> m_effect;
	FloatArgb m_currentColor;
	std::weak_ptr<Object> m_subscribedRoot;
};

class GameEventSubEffect : public SubEffect, public SubEffectPool<GameEventSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<GameEventSubEffect>::operator new;
	using SubEffectPool<GameEventSubEffect>::operator delete;

	GameEventSubEffect(SubEffectTemplate const & subEffectTemplate, ClientEffectObject & effect);

private:
	std::weak_ptr<ClientEffectObject> m_effect;
};

// Raises the highlight events over the attach target's tree with the template's values.
class HighlightSubEffect final : public SubEffect, public SubEffectPool<HighlightSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<HighlightSubEffect>::operator new;
	using SubEffectPool<HighlightSubEffect>::operator delete;

	HighlightSubEffect(ClientEffectObject & effect, HighlightSubEffectTemplate const & subEffectTemplate);
	~HighlightSubEffect() override;
	void setColor(FloatArgb const & color);
	FloatArgb const & getCurrentColor() const;
	void onStop() override;

private:
	void onChildObjectAdded(Object & parent, Object & child);
	void onChildObjectRemoved(Object & parent, Object & child);
	void enable(Object & object, FloatArgb const & color) const;
	void disable(Object & object, float fadeTime) const;

	HighlightSubEffectTemplate const & m_highlightTemplate;
	std::weak_ptr<ClientEffectObject> m_effect;
	FloatArgb m_currentColor;
	std::weak_ptr<Object> m_subscribedRoot;
};

// A point light on a child of the effect, listed in the data source's graphics world.
class LightSubEffect final : public SubEffect, public SubEffectPool<LightSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<LightSubEffect>::operator new;
	using SubEffectPool<LightSubEffect>::operator delete;

	explicit LightSubEffect(SubEffectTemplate const & subEffectTemplate);
	~LightSubEffect() override;
	void start(ClientEffectObject & effect, CrcString const & hardpointName, float range);
	void onRemove(ClientEffectObject & effect) override;
	std::shared_ptr<Light> const & getLight() const;

private:
	std::shared_ptr<Light> m_light;
};

// An object made from an object template as a child of the effect, placed at a hardpoint of
// the attach target; detached at once when stopped.
class ObjectSubEffect final : public SubEffect, public SubEffectPool<ObjectSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<ObjectSubEffect>::operator new;
	using SubEffectPool<ObjectSubEffect>::operator delete;

	explicit ObjectSubEffect(SubEffectTemplate const & subEffectTemplate);
	void start(ClientEffectObject & effect, CrcString const & objectTemplateName, CrcString const & hardpointName);
	void updateTransform();
	bool isFinished() const override;
	void onStop() override;
	void onRemove(ClientEffectObject & effect) override;
	std::shared_ptr<Object> const & getObject() const;

private:
	std::shared_ptr<Object> m_object;
	std::weak_ptr<Object> m_attachTarget;
	CrcString const * m_hardpoint;
};

// Plays a sound: a 3-D one where the effect is, following the effect's root object while a
// sound modifier runs. A one-shot plays to its end after the stop; a looping one is cut off.
class SoundSubEffect final : public SubEffect, public SubEffectPool<SoundSubEffect>
{
public:
	static char const * const cms_className;
	using SubEffectPool<SoundSubEffect>::operator new;
	using SubEffectPool<SoundSubEffect>::operator delete;

	explicit SoundSubEffect(SubEffectTemplate const & subEffectTemplate);
	~SoundSubEffect() override;
	void start(ClientEffectObject & effect, CrcString const & soundTemplateName, CrcString const & hardpointName);
	// Moves a playing 3-D sound to its tracked object.
	void update();
	bool isFinished() const override;
	void onRemove(ClientEffectObject & effect) override;
	std::shared_ptr<Sound> const & getSound() const;

private:
	bool computePositionAndVelocity(Vector & position, Vector & velocity) const;

	std::shared_ptr<Sound> m_sound;
	std::weak_ptr<Object> m_trackedObject;
	CrcString const * m_hardpoint;
};

#endif
