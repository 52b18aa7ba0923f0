#ifndef INCLUDED_AbilityEffectTemplate_H
#define INCLUDED_AbilityEffectTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

// An ability effect's data file ("aet"), as far as the client reads it. Reading the file
// belongs to the ability rules; until they exist the fields are set by whoever builds it.
class AbilityEffectTemplate
{
public:
	// "PersistType".
	enum PersistType
	{
		PT_invalid = 0,
		PT_noPersist = 1,
		PT_persistCountDownAlways = 2,
		PT_persistCountDownPVEOnly = 3
	};

	explicit AbilityEffectTemplate(CrcString const & name) : m_name(name) {}

	CrcString const & getName() const { return m_name; }
	CrcString const & getCategory() const { return m_category; }
	// "Duration" in seconds; negative for none.
	float getDuration() const { return m_duration; }
	int32 getPersistType() const { return m_persistType; }
	bool isPersistent() const { return m_persistType == PT_persistCountDownAlways || m_persistType == PT_persistCountDownPVEOnly; }
	// "ClientEffectObjectTemplate": the client effect shown while the effect lasts; empty for none.
	CrcString const & getClientEffectObjectTemplate() const { return m_clientEffectObjectTemplate; }

	void setCategory(CrcString const & category) { m_category = category; }
	void setDuration(float const duration) { m_duration = duration; }
	void setPersistType(int32 const persistType) { m_persistType = persistType; }
	void setClientEffectObjectTemplate(CrcString const & name) { m_clientEffectObjectTemplate = name; }

private:
	CrcString m_name;
	CrcString m_category;
	float m_duration = -1.0f;
	int32 m_persistType = PT_noPersist;
	CrcString m_clientEffectObjectTemplate;
};

#endif
