#ifndef INCLUDED_DeferredDeathProperty_H
#define INCLUDED_DeferredDeathProperty_H

#include "shared/property/Property.h"
#include "shared/time/Timer.h"

#include <memory>

// Keeps a dead object lying in the world for a delay: then it is removed (its alter answers
// -1, and the session's world list takes it out) or, when it sinks, a SinkProperty lowers it
// into the ground first. Made without a template, by the death-effect template and by the
// session model for the dead without one.
class DeferredDeathProperty : public Property
{
public:
	// The CRC-32C of "DeferredDeathProperty".
	static uint32 getPropertyClassId();
	// Makes the property (the object, whether it sinks, the delay) and adds it to the object.
	static void attach(std::shared_ptr<Object> const & object, bool sink, float delaySeconds);

	DeferredDeathProperty(Object & owner, bool sink, float delaySeconds);
	~DeferredDeathProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// 0 while the delay runs; at its end -1 (no sinking) or 0 with the sinking begun; after
	// that no further alter is wanted.
	float alter(float elapsedSeconds) override;

	bool sinks() const;
	float getDelay() const;

private:
	Timer m_timer;
	bool const m_sink;
	bool m_done;
};

#endif
