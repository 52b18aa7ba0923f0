/*
 * Packs an object's baselines by firing the pack event into a buffered writer and copying its
 * bytes out; unpacks by firing the unpack event over a reader laid on the given bytes.
 */
#include "testSupport/ObjectBaselines.h"

#include "shared/event/Event.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

std::string ObjectBaselines::pack(Object & object)
{
	BufferedMessageWriter writer;
	EventType<MessageWriter &>("PackBaselinesEvent").fire(object, writer);
	return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
}

bool ObjectBaselines::unpack(Object & object, std::string const & bytes)
{
	MessageReader reader("CreateObject", bytes.data(), bytes.size());
	EventType<MessageReader &>("UnpackBaselinesEvent").fire(object, reader);
	// The result is the reader's failure flag, so true means the unpack failed.
	return reader.hasFailed();
}
