#ifndef INCLUDED_AmountTutorialEventMonitorTemplate_H
#define INCLUDED_AmountTutorialEventMonitorTemplate_H

#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"

#include "shared/data/Tag.h"

// The data of the tutorial event monitor kinds that wait for an amount of movement (the
// camera's turn, its zoom): FORM tag > CHUNK "0000" > float, written under the value's name.
// Each kind gives its tag, display name and value's name.
class AmountTutorialEventMonitorTemplate : public TutorialEventMonitorTemplate
{
public:
	struct Kind
	{
		Tag tag;
		char const * displayName;
		char const * valueName;
	};

	~AmountTutorialEventMonitorTemplate() override;

	// Warns "%s: %s event monitor has a negative value for %s" of a negative amount.
	void validate(CrcString const & ownerName) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	char const * getName() const override;

	float getValue() const;
	void setValue(float value);

protected:
	AmountTutorialEventMonitorTemplate(Kind const & kind, float value);
	// Reads the kind's form; another version than "0000" is fatal.
	AmountTutorialEventMonitorTemplate(Kind const & kind, DataFileReadInterface & reader);

private:
	Kind const & m_kind;
	float m_value;
};

#endif
