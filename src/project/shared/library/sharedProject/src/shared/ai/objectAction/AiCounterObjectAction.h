#ifndef INCLUDED_AiCounterObjectAction_H
#define INCLUDED_AiCounterObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the two actions on a graph's counter: a counter name and a whole number under
// the kind's key. Performing does nothing here; whatever runs graphs keeps the counters.
//
//   FORM tag > CHUNK "0000": string "counterName", int32 under the key
//
// The editor selects the counter among the owning graph's counters (a plain string without
// one); the description is "<class name> <counter> <number>". Validation warns, naming the
// kind, for a counter the graph lacks.
class AiCounterObjectAction : public ObjectAction
{
public:
	CrcString const & getCounterName() const;
	int32 getValue() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	explicit AiCounterObjectAction(int32 defaultValue);

	virtual char const * getKey() const = 0;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_counterName;
	int32 m_value;
};

#endif
