/*
 * Runs the per-track pieces of a client effect. Each sub-effect turns one track into a child
 * object, a light, a sound, an event fired at the attach target, or a colour or highlight held
 * over it. Sub-effects hold the effect only weakly, so stop handlers do nothing once it is gone;
 * start receives the effect directly. Object-making tracks add their creation as the effect's
 * child, count as finished once it has no parent, and detach it in onRemove. Colour and highlight
 * tracks listen for children added under the effect's root.
 */
#include "shared/clientEffect/subEffectObject/SubEffectObjects.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/audio/Sound.h"
#include "shared/clientEffect/AppearanceHighlightEvents.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/KillAppearanceEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/subEffectTemplate/SubEffectTemplateKinds.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/Light.h"
#include "shared/graphics/LightData.h"
#include "shared/math/Transform.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"

namespace SubEffectObjectsNamespace
{
	// The colour and highlight sub-effects subscribe to both events on their effect's root, and
	// their handlers use only the second object, the child.
	EventType<Object &, Object &> const ms_childObjectAddedEvent("ChildObjectAddedEvent");
	EventType<Object &, Object &> const ms_childObjectRemovedEvent("ChildObjectRemovedEvent");
	// The neutral multiplier written to a child that leaves a colour track's reach, and to the
	// whole target tree when that track stops.
	FloatArgb const cms_subEffectWhite(1.0f, 1.0f, 1.0f, 1.0f);
	// The hardpoint of a sub-effect that has not started is an empty name, so both placement and
	// hardpoint lookup are skipped for it.
	CrcString const cms_subEffectNoHardpoint;

	// The effect must already be owned by a shared_ptr, because shared_from_this needs one.
	std::weak_ptr<ClientEffectObject> weakEffect(ClientEffectObject & effect)
	{
		return std::static_pointer_cast<ClientEffectObject>(effect.shared_from_this());
	}

	// The object, then each of its children depth first.
	template <typename Action>
	void overTree(Object & object, Action const & action)
	{
		// Pre-order: each parent is acted on before its children, and empty child slots are
		// skipped.
		action(object);
		for (int index = 0; index < object.getNumberOfChildObjects(); ++index)
			if (std::shared_ptr<Object> const & child = object.getChildObject(index))
				overTree(*child, action);
	}

	void setColorMultiplier(Object & object, FloatArgb const & color)
	{
		overTree(object, [&color](Object & each) { SetColorMultiplierEvent::fire(each, color); });
	}

	// Over the effect's attach target and its children, the target not locked: it is looked
	// at again after each firing (a handler may destroy it or attach the effect elsewhere),
	// and the firing stops once it is gone or another. Each child is held while its tree is
	// fired, as the target no longer holds it once destroyed.
	void setColorMultiplierOverTarget(ClientEffectObject const & effect, FloatArgb const & color)
	{
		Object * const target = effect.peekAttachTarget();
		if (!target)
			return;
		SetColorMultiplierEvent::fire(*target, color);
		// The loop condition re-reads the target on every pass. With three children and a handler
		// that detaches the effect during the first child's tree, the loop ends before index 1.
		for (int index = 0; effect.peekAttachTarget() == target && index < target->getNumberOfChildObjects(); ++index)
			if (std::shared_ptr<Object> const child = target->getChildObject(index))
				setColorMultiplier(*child, color);
	}

	// Empty once the effect is gone or has no target.
	std::shared_ptr<Object> getAttachTarget(std::weak_ptr<ClientEffectObject> const & effect)
	{
		std::shared_ptr<ClientEffectObject> const playing = effect.lock();
		return playing ? playing->getAttachTarget() : std::shared_ptr<Object>();
	}

	// The created object put where the attach target's hardpoint is, in its parent's space.
	void placeAtHardpoint(std::shared_ptr<Object> const & created, std::weak_ptr<Object> const & attachTarget, CrcString const & hardpointName)
	{
		// An empty hardpoint name, or a created object not yet in the world, leaves the object
		// where addChildObject put it.
		if (hardpointName.isEmpty() || !created || !created->isInWorld())
			return;
		std::shared_ptr<Object> const parent = created->getParent();
		std::shared_ptr<Object> const target = attachTarget.lock();
		if (!parent || !target)
			return;
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		// An unknown hardpoint, or one with no owner, also leaves the object where it is.
		if (!target->findHardpoint(hardpointName, owner, hardpoint, dynamic) || !owner)
			return;
		// The hardpoint is relative to its owner, which may be part of the target rather than the
		// target itself. world is the owner's transform times the hardpoint, and multiplyInverse
		// brings that into the parent's frame.
		Transform const world = owner->getTransform_o2w().multiply(hardpoint);
		created->setTransform_o2p(parent->getTransform_o2w().multiplyInverse(world));
	}

	// The effect itself is counted. An effect at depth 7 may still create a client effect, which
	// is then at depth 8 and may create none, so at most 8 nest.
	int const cms_maximumClientEffectDepth = 8;

	// The effect and the client effects above it.
	int getClientEffectDepth(Object & effect)
	{
		int depth = 0;
		// Walks the whole parent chain; objects that are not client effects do not count toward
		// the depth.
		for (std::shared_ptr<Object> object = effect.shared_from_this(); object; object = object->getParent())
			if (dynamic_cast<ClientEffectObject *>(object.get()))
				++depth;
		return depth;
	}

	bool hasNoParent(std::shared_ptr<Object> const & object)
	{
		// An object that was never made counts as parentless, so a track that created nothing
		// reads as finished.
		return !object || !object->getParent();
	}

	void detachAndRemove(std::shared_ptr<Object> const & object)
	{
		if (!object)
			return;
		// Either step may already have happened elsewhere, so each is done only if it is still
		// needed.
		if (std::shared_ptr<Object> const parent = object->getParent())
			parent->removeChildObject(object);
		if (object->isInWorld())
			object->removeFromWorld();
	}
}

using namespace SubEffectObjectsNamespace;

// ======================================================================

char const * const AnimationEventSubEffect::cms_className = "AnimationEventSubEffect";

AnimationEventSubEffect::AnimationEventSubEffect(SubEffectTemplate const & subEffectTemplate, ClientEffectObject & effect) :
	SubEffect(subEffectTemplate),
	m_effect(weakEffect(effect)),
	m_startedEvents()
{
}

void AnimationEventSubEffect::addStartedEvent(CrcString const & eventName)
{
	// Only records which animation events were started; starting the same name twice keeps one
	// entry.
	m_startedEvents.insert(eventName);
}

std::set<CrcString> const & AnimationEventSubEffect::getStartedEvents() const
{
	return m_startedEvents;
}

// ======================================================================

char const * const AnimationStateModifierSubEffect::cms_className = "AnimationStateModifierSubEffect";

AnimationStateModifierSubEffect::AnimationStateModifierSubEffect(ClientEffectObject & effect, AnimationStateModifierSubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_asmTemplate(subEffectTemplate),
	m_effect(weakEffect(effect))
{
}

void AnimationStateModifierSubEffect::start(ClientEffectObject & effect)
{
	// An id of 0 means no modifier. The template's add flag alone decides whether start fires.
	uint32 const id = m_asmTemplate.getAnimationStateModifier();
	if (id == 0 || !m_asmTemplate.getAdd())
		return;
	// start uses the effect it is given; onStop has to go through the weak pointer instead.
	if (std::shared_ptr<Object> const target = effect.getAttachTarget())
		AddAnimationStateModifierEvent::fire(*target, id);
}

void AnimationStateModifierSubEffect::onStop()
{
	uint32 const id = m_asmTemplate.getAnimationStateModifier();
	// Removal has its own flag, so a track may add a modifier without removing it, and the
	// modifier then stays on the target after the effect stops.
	if (id == 0 || !m_asmTemplate.getRemove())
		return;
	if (std::shared_ptr<Object> const target = getAttachTarget(m_effect))
		RemoveAnimationStateModifierEvent::fire(*target, id);
}

// ======================================================================

char const * const AppearanceSubEffect::cms_className = "AppearanceSubEffect";

AppearanceSubEffect::AppearanceSubEffect(SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_child(),
	m_attachTarget(),
	m_hardpoint(&cms_subEffectNoHardpoint)
{
}

void AppearanceSubEffect::start(ClientEffectObject & effect, CrcString const & appearanceName, CrcString const & hardpointName)
{
	// Each instance makes at most one child: a second start, or an empty appearance name, does
	// nothing.
	if (m_child || appearanceName.isEmpty())
		return;
	m_child = std::make_shared<Object>();
	m_child->setAppearance(AppearanceTemplateList::createAppearance(appearanceName, m_child.get()));
	if (std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface())
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_child, clientData);
	effect.addChildObject(m_child, CrcString());
	// The target and hardpoint are kept so updateTransform can place the child again later.
	// m_hardpoint holds the caller's name by address, not as a copy.
	m_attachTarget = effect.getAttachTarget();
	m_hardpoint = &hardpointName;
	updateTransform();
}

void AppearanceSubEffect::updateTransform()
{
	placeAtHardpoint(m_child, m_attachTarget, *m_hardpoint);
}

bool AppearanceSubEffect::isFinished() const
{
	return hasNoParent(m_child);
}

// Every particle appearance under the child's root hears it, those of other tracks too.
void AppearanceSubEffect::onStop()
{
	if (m_child)
		KillAppearanceEvent::fire(*m_child->getRootParent());
}

void AppearanceSubEffect::onRemove(ClientEffectObject &)
{
	// Unlike onStop, this detaches the child and takes it out of the world.
	detachAndRemove(m_child);
}

std::shared_ptr<Object> const & AppearanceSubEffect::getChild() const
{
	return m_child;
}

// ======================================================================

char const * const CameraSubEffect::cms_className = "CameraSubEffect";

CameraSubEffect::CameraSubEffect(SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate)
{
}

// ======================================================================

char const * const ColorMultiplierSubEffect::cms_className = "ColorMultiplierSubEffect";

// The current colour starts as all zeros, so the first setColor with any other colour, white
// included, fires at the target.
ColorMultiplierSubEffect::ColorMultiplierSubEffect(ClientEffectObject & effect, SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_effect(weakEffect(effect)),
	m_currentColor(0.0f, 0.0f, 0.0f, 0.0f),
	m_subscribedRoot()
{
	if (std::shared_ptr<Object> const root = effect.getRootObject())
	{
		// The root is held weakly so the destructor unsubscribes from the same object it
		// subscribed to, and skips that step once the root is gone.
		m_subscribedRoot = root;
		ms_childObjectAddedEvent.subscribe(*root, this, &ColorMultiplierSubEffect::onChildObjectAdded);
		ms_childObjectRemovedEvent.subscribe(*root, this, &ColorMultiplierSubEffect::onChildObjectRemoved);
	}
}

ColorMultiplierSubEffect::~ColorMultiplierSubEffect()
{
	if (std::shared_ptr<Object> const root = m_subscribedRoot.lock())
	{
		ms_childObjectAddedEvent.unsubscribe(*root, this, &ColorMultiplierSubEffect::onChildObjectAdded);
		ms_childObjectRemovedEvent.unsubscribe(*root, this, &ColorMultiplierSubEffect::onChildObjectRemoved);
	}
}

void ColorMultiplierSubEffect::setColor(FloatArgb const & color)
{
	// Without a live effect, the colour is only stored and nothing is fired.
	if (std::shared_ptr<ClientEffectObject> const effect = m_effect.lock())
		setColor(*effect, color);
	else
		m_currentColor = color;
}

void ColorMultiplierSubEffect::setColor(ClientEffectObject & effect, FloatArgb const & color)
{
	// Fires only on a change: setting (1,1,1,1) twice fires once, while the stored colour is
	// updated either way.
	if (color != m_currentColor)
		setColorMultiplierOverTarget(effect, color);
	m_currentColor = color;
}

FloatArgb const & ColorMultiplierSubEffect::getCurrentColor() const
{
	return m_currentColor;
}

void ColorMultiplierSubEffect::onStop()
{
	// Stopping sets the whole target tree to white, not back to any colour it carried before.
	if (std::shared_ptr<Object> const target = getAttachTarget(m_effect))
		setColorMultiplier(*target, cms_subEffectWhite);
}

void ColorMultiplierSubEffect::onChildObjectAdded(Object &, Object & child)
{
	// A new child takes the stored colour at once. Before any setColor, that is the all-zero
	// starting colour.
	setColorMultiplier(child, m_currentColor);
}

void ColorMultiplierSubEffect::onChildObjectRemoved(Object &, Object & child)
{
	setColorMultiplier(child, cms_subEffectWhite);
}

// ======================================================================

char const * const GameEventSubEffect::cms_className = "GameEventSubEffect";

GameEventSubEffect::GameEventSubEffect(SubEffectTemplate const & subEffectTemplate, ClientEffectObject & effect) :
	SubEffect(subEffectTemplate),
	m_effect(weakEffect(effect))
{
}

// ======================================================================

char const * const HighlightSubEffect::cms_className = "HighlightSubEffect";

HighlightSubEffect::HighlightSubEffect(ClientEffectObject & effect, HighlightSubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_highlightTemplate(subEffectTemplate),
	m_effect(weakEffect(effect)),
	m_currentColor(0.0f, 0.0f, 0.0f, 0.0f),
	m_subscribedRoot()
{
	if (std::shared_ptr<Object> const root = effect.getRootObject())
	{
		m_subscribedRoot = root;
		ms_childObjectAddedEvent.subscribe(*root, this, &HighlightSubEffect::onChildObjectAdded);
		ms_childObjectRemovedEvent.subscribe(*root, this, &HighlightSubEffect::onChildObjectRemoved);
	}
}

HighlightSubEffect::~HighlightSubEffect()
{
	if (std::shared_ptr<Object> const root = m_subscribedRoot.lock())
	{
		ms_childObjectAddedEvent.unsubscribe(*root, this, &HighlightSubEffect::onChildObjectAdded);
		ms_childObjectRemovedEvent.unsubscribe(*root, this, &HighlightSubEffect::onChildObjectRemoved);
	}
}

void HighlightSubEffect::setColor(FloatArgb const & color)
{
	// An unchanged colour, a vanished effect or a missing target fires nothing, but the colour is
	// stored in every case.
	if (color != m_currentColor)
		if (std::shared_ptr<Object> const target = getAttachTarget(m_effect))
			enable(*target, color);
	m_currentColor = color;
}

FloatArgb const & HighlightSubEffect::getCurrentColor() const
{
	return m_currentColor;
}

void HighlightSubEffect::onStop()
{
	if (std::shared_ptr<Object> const target = getAttachTarget(m_effect))
		disable(*target, m_highlightTemplate.getFadeTime());
}

void HighlightSubEffect::onChildObjectAdded(Object &, Object & child)
{
	// Cleared at once before enabling, so the child starts with no highlight from this source.
	disable(child, 0.0f);
	enable(child, m_currentColor);
}

void HighlightSubEffect::onChildObjectRemoved(Object &, Object & child)
{
	disable(child, m_highlightTemplate.getFadeTime());
}

void HighlightSubEffect::enable(Object & object, FloatArgb const & color) const
{
	HighlightSubEffectTemplate const & values = m_highlightTemplate;
	// This sub-effect's address is the source that each enable and disable carries, which pairs
	// them per instance.
	void const * const source = this;
	overTree(object, [&](Object & each) {
		EnableAppearanceHighlightEvent::get().fire(each, source, values.getShaderTemplate(), values.getRenderBackfaces(), values.getExtrusionDistance(), color, values.getFadeTime());
	});
}

void HighlightSubEffect::disable(Object & object, float const fadeTime) const
{
	void const * const source = this;
	overTree(object, [source, fadeTime](Object & each) { DisableAppearanceHighlightEvent::get().fire(each, source, fadeTime); });
}

// ======================================================================

char const * const LightSubEffect::cms_className = "LightSubEffect";

LightSubEffect::LightSubEffect(SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_light()
{
}

LightSubEffect::~LightSubEffect() = default;

// Nothing without a data source or its graphics world: the light would be listed nowhere.
void LightSubEffect::start(ClientEffectObject & effect, CrcString const & hardpointName, float const range)
{
	if (m_light)
		return;
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = effect.getClientDataInterface();
	GraphicsWorld * const graphicsWorld = clientData ? clientData->getGraphicsWorld() : nullptr;
	if (!graphicsWorld)
		return;
	LightData data;
	data.setType(2);
	data.setColor(PackedArgb(255, 255, 255, 255));
	data.setRange(range);
	m_light = std::make_shared<Light>(data);
	m_light->addNotification(graphicsWorld->getLightObjectNotification(), false);
	effect.addChildObject(m_light, hardpointName);
	// If adding the light as a child did not put it in the world, it is added here, so the light
	// is in the world after start either way.
	if (!m_light->isInWorld())
		m_light->addToWorld();
}

void LightSubEffect::onRemove(ClientEffectObject &)
{
	detachAndRemove(m_light);
}

std::shared_ptr<Light> const & LightSubEffect::getLight() const
{
	return m_light;
}

// ======================================================================

char const * const ObjectSubEffect::cms_className = "ObjectSubEffect";

ObjectSubEffect::ObjectSubEffect(SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_object(),
	m_attachTarget(),
	m_hardpoint(&cms_subEffectNoHardpoint)
{
}

void ObjectSubEffect::start(ClientEffectObject & effect, CrcString const & objectTemplateName, CrcString const & hardpointName)
{
	if (m_object || objectTemplateName.isEmpty())
		return;
	// An effect whose object track names itself (or a cycle of effects) would nest without end.
	if (std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(objectTemplateName)) && getClientEffectDepth(effect) >= cms_maximumClientEffectDepth)
	{
		WARNING(true, ("%s: object track [%s] would nest client effects more than %d deep; nothing is made", effect.getClientEffectObjectTemplate()->getName().getString(), getTemplate().getName().getString(), cms_maximumClientEffectDepth));
		return;
	}
	// A failed creation leaves m_object empty, so the track reads as finished and a later start
	// may try again.
	m_object = ObjectTemplateList::createObject(objectTemplateName);
	if (!m_object)
		return;
	// Unlike the light, the object is not added to the world here, and placeAtHardpoint does
	// nothing until it is in the world.
	effect.addChildObject(m_object, CrcString());
	m_attachTarget = effect.getAttachTarget();
	m_hardpoint = &hardpointName;
	updateTransform();
}

void ObjectSubEffect::updateTransform()
{
	placeAtHardpoint(m_object, m_attachTarget, *m_hardpoint);
}

bool ObjectSubEffect::isFinished() const
{
	return hasNoParent(m_object);
}

void ObjectSubEffect::onStop()
{
	// Stopping only detaches the object; it stays in the world until onRemove.
	if (m_object)
		if (std::shared_ptr<Object> const parent = m_object->getParent())
			parent->removeChildObject(m_object);
}

void ObjectSubEffect::onRemove(ClientEffectObject &)
{
	detachAndRemove(m_object);
}

std::shared_ptr<Object> const & ObjectSubEffect::getObject() const
{
	return m_object;
}

// ======================================================================

char const * const SoundSubEffect::cms_className = "SoundSubEffect";

SoundSubEffect::SoundSubEffect(SubEffectTemplate const & subEffectTemplate) :
	SubEffect(subEffectTemplate),
	m_sound(),
	m_trackedObject(),
	m_hardpoint(&cms_subEffectNoHardpoint)
{
}

SoundSubEffect::~SoundSubEffect() = default;

void SoundSubEffect::start(ClientEffectObject & effect, CrcString const & soundTemplateName, CrcString const & hardpointName)
{
	if (m_sound)
		return;
	m_sound = Sound::create(soundTemplateName);
	// Without a sound the track reads as finished at once, and a later start tries to create one
	// again.
	if (!m_sound)
		return;
	// The effect's root object is tracked only when the effect has an attach target; otherwise a
	// 3D sound stays where it started.
	if (effect.getAttachTarget())
		m_trackedObject = effect.getRootObject();
	if (!m_sound->is3d())
	{
		// A 2D sound is never repositioned: m_hardpoint stays empty, and update skips it because
		// is3d is false.
		m_sound->play(0, -1);
		return;
	}
	Vector position = effect.getPosition_w();
	Vector velocity = effect.getVelocity();
	m_hardpoint = &hardpointName;
	// The result is ignored: with nothing tracked, the effect's own position and velocity stand.
	static_cast<void>(computePositionAndVelocity(position, velocity));
	m_sound->playAt(0, position, velocity);
}

void SoundSubEffect::update()
{
	Vector position;
	Vector velocity;
	if (m_sound && m_sound->is3d() && computePositionAndVelocity(position, velocity))
		m_sound->setPositionAndVelocity(position, velocity);
}

bool SoundSubEffect::isFinished() const
{
	if (!m_sound || !m_sound->isPlaying())
		return true;
	// A one-shot sound counts as finished only when it stops playing. A looping one also counts as
	// finished as soon as the track is stopped.
	return isStopped() && m_sound->isLooping();
}

void SoundSubEffect::onRemove(ClientEffectObject &)
{
	if (m_sound)
		m_sound->stop();
}

std::shared_ptr<Sound> const & SoundSubEffect::getSound() const
{
	return m_sound;
}

bool SoundSubEffect::computePositionAndVelocity(Vector & position, Vector & velocity) const
{
	std::shared_ptr<Object> const tracked = m_trackedObject.lock();
	if (!tracked)
		return false;
	position = tracked->getPosition_w();
	// Velocity comes from the root parent of the tracked object, with Vector::zero passed as the
	// default.
	velocity = GetLinearVelocityQuery::ask(*tracked->getRootParent(), Vector::zero);
	std::shared_ptr<Object> owner;
	Transform hardpoint;
	bool dynamic = false;
	// When the named hardpoint is found, the position moves to that hardpoint's point in world
	// space, while the velocity stays the root's.
	if (!m_hardpoint->isEmpty() && tracked->findHardpoint(*m_hardpoint, owner, hardpoint, dynamic) && owner)
		position = owner->rotateTranslate_o2w(hardpoint.getPosition());
	return true;
}
