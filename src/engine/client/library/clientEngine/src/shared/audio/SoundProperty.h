#ifndef INCLUDED_SoundProperty_H
#define INCLUDED_SoundProperty_H

#include "shared/property/Property.h"

#include <memory>

class Sound;
class SoundPropertyTemplate;
class Transform;

// Plays its template's sound while its object is in the world: a 3-D sound at the object's
// world position, a 2-D one at the listener; a looping sound therefore plays for as long as
// the object is there, another once per entry. The object carries the audio world's
// notification, so that it is in the audio world while it is in the game world. A 3-D sound
// follows the moves announced on the root parent's two position events (to the moved object's
// world position, with the root's linear velocity); other moves are not followed. The root it
// listens to is the one it had on entering the world, and it is the one it leaves again. A
// template reload gives every object the new sound; only objects in the world start it.
class SoundProperty : public Property
{
public:
	// The CRC-32C of "SoundProperty".
	static uint32 getClassPropertyId();

	SoundProperty(Object & owner, std::shared_ptr<SoundPropertyTemplate const> const & propertyTemplate);
	~SoundProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;
	void removedFromWorld() override;

	// Empty when the template has no sound template.
	std::shared_ptr<Sound> const & getSound() const;

private:
	void start();
	void stop();
	void onTemplateChanged();
	void onPositionChanged(Object & object, Transform const & previousTransform);

	std::shared_ptr<SoundPropertyTemplate const> const m_template;
	std::shared_ptr<Sound> m_sound;
	// The root whose position events it hears, from its entry into the world until it leaves.
	std::weak_ptr<Object> m_subscribedRoot;
	// The same root while it is subscribed to, for the handler when a child moves.
	Object * m_subscribedRootObject;
};

#endif
