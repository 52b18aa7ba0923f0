#include "shared/audio/SoundProperty.h"

#include "shared/audio/Audio.h"
#include "shared/audio/Sound.h"
#include "shared/audio/SoundPropertyTemplate.h"
#include "shared/audio/SoundTemplate.h"

#include "shared/core/Crc.h"
#include "shared/event/Event.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/Object.h"

namespace SoundPropertyNamespace
{
	char const * const cms_soundPropertyName = "SoundProperty";
	uint32 const cms_soundPropertyId = Crc::calculate(cms_soundPropertyName);

	EventType<Object &, Transform const &> const ms_soundPositionChangedEvent("ObjectPositionChangedEvent");
	EventType<Object &, Transform const &> const ms_soundPositionAndRotationChangedEvent("ObjectPositionAndRotationChangedEvent");
	// Asked at every move: taken once, not through the function's guard each time.
	QueryType<Vector> const & ms_linearVelocityQuery = GetLinearVelocityQuery::get();

	std::shared_ptr<Sound> makePropertySound(SoundPropertyTemplate const & propertyTemplate)
	{
		std::shared_ptr<SoundTemplate const> const & soundTemplate = propertyTemplate.getSoundTemplate();
		return soundTemplate ? soundTemplate->createSound() : std::shared_ptr<Sound>();
	}
}

using namespace SoundPropertyNamespace;

uint32 SoundProperty::getClassPropertyId()
{
	return cms_soundPropertyId;
}

SoundProperty::SoundProperty(Object & owner, std::shared_ptr<SoundPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_sound(makePropertySound(*propertyTemplate)),
	m_subscribedRoot(),
	m_subscribedRootObject(nullptr)
{
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &SoundProperty::onTemplateChanged);
	// Not to the children: only this object enters the audio world.
	if (ObjectNotification * const notification = Audio::getAudioWorldNotification())
		if (!owner.hasNotification(notification))
			owner.addNotification(notification, false);
}

SoundProperty::~SoundProperty()
{
	if (ObjectNotification * const notification = Audio::getAudioWorldNotification())
		if (getOwner().hasNotification(notification))
			getOwner().removeNotification(notification, false);
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &SoundProperty::onTemplateChanged);
	// A property taken off an object still in the world leaves no subscriber behind.
	stop();
	m_sound.reset();
}

uint32 SoundProperty::getPropertyId() const
{
	return cms_soundPropertyId;
}

char const * SoundProperty::getPropertyName() const
{
	return cms_soundPropertyName;
}

bool SoundProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_soundPropertyId;
}

bool SoundProperty::needsAlter() const
{
	return false;
}

void SoundProperty::addedToWorld()
{
	Property::addedToWorld();
	start();
}

void SoundProperty::removedFromWorld()
{
	stop();
	Property::removedFromWorld();
}

std::shared_ptr<Sound> const & SoundProperty::getSound() const
{
	return m_sound;
}

void SoundProperty::start()
{
	std::shared_ptr<Object> const root = getOwner().getRootParent();
	if (root)
	{
		ms_soundPositionChangedEvent.subscribe(*root, this, &SoundProperty::onPositionChanged);
		ms_soundPositionAndRotationChangedEvent.subscribe(*root, this, &SoundProperty::onPositionChanged);
		m_subscribedRoot = root;
		m_subscribedRootObject = root.get();
	}
	if (!m_sound)
		return;
	if (m_sound->is3d())
		m_sound->playAt(0, getOwner().getPosition_w(), Vector::zero);
	else
		m_sound->play(0, -1);
}

// The root it subscribed to, not the one it has now: a re-parented object would otherwise
// leave a subscriber on its old root, called after the property is gone.
void SoundProperty::stop()
{
	if (m_sound)
		m_sound->stop();
	if (std::shared_ptr<Object> const root = m_subscribedRoot.lock())
	{
		ms_soundPositionChangedEvent.unsubscribe(*root, this, &SoundProperty::onPositionChanged);
		ms_soundPositionAndRotationChangedEvent.unsubscribe(*root, this, &SoundProperty::onPositionChanged);
	}
	m_subscribedRoot.reset();
	m_subscribedRootObject = nullptr;
}

// Only an object in the world starts the new sound: one outside it takes the sound without
// playing it or subscribing, and starts it when it enters.
void SoundProperty::onTemplateChanged()
{
	bool const inWorld = getOwner().isInWorld();
	if (inWorld)
		stop();
	m_sound.reset();
	m_sound = makePropertySound(*m_template);
	if (inWorld)
		start();
}

void SoundProperty::onPositionChanged(Object & object, Transform const &)
{
	Sound * const sound = m_sound.get();
	if (!sound || !sound->is3d())
		return;
	// The event fires on the moved object's root, the one subscribed to: no shared reference
	// needed, and an object that is no child is that root itself, already at hand.
	Object * const root = object.isChildObject() ? m_subscribedRootObject : &object;
	Vector const velocity = root ? ms_linearVelocityQuery.ask(root->getEventContext(), Vector::zero) : Vector::zero;
	sound->setPositionAndVelocity(object.getPosition_w(), velocity);
}
