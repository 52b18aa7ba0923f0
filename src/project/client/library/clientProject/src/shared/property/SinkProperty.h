#ifndef INCLUDED_SinkProperty_H
#define INCLUDED_SinkProperty_H

#include "shared/property/Property.h"
#include "shared/time/Timer.h"

// Lowers a dead object into the ground, half a unit a second in its parent's space, for four
// times the height of the box around it and its children (so it sinks twice its height), then
// removes it (its alter answers -1). Made without a template; as it is made it fires the
// client-effect event "_onSink" on the object, for a sinking effect of its event table.
class SinkProperty : public Property
{
public:
	// The CRC-32C of "SinkProperty".
	static uint32 getPropertyClassId();

	explicit SinkProperty(Object & owner);
	~SinkProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	float alter(float elapsedSeconds) override;

	float getDuration() const;

private:
	Timer m_timer;
};

#endif
