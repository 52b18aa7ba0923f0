/*
 * Serializes object creation: four fixed fields, then the baselines buffer appended raw with no
 * length.
 */
#include "shared/message/CreateObjectMessage.h"

#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

CreateObjectMessage::CreateObjectMessage(uint32 const networkId, uint32 const objectTemplateCrc, Transform const & transform) :
	m_networkId(networkId),
	m_objectTemplateCrc(objectTemplateCrc),
	m_transform(transform),
	m_baselines()
{
}

// A read message keeps m_baselines empty, since the baseline bytes are left in the reader; packing
// it again would send no baselines.
CreateObjectMessage::CreateObjectMessage(MessageReader & reader) :
	m_networkId(0),
	m_objectTemplateCrc(0),
	m_transform(),
	m_baselines()
{
	Vector position;
	Quaternion rotation;
	// Position and rotation are read separately and then set into m_transform, mirroring pack,
	// which also writes them separately.
	reader >> m_networkId >> m_objectTemplateCrc >> position >> rotation;
	m_transform.setPosition(position);
	m_transform.setRotation(rotation);
}

void CreateObjectMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId << m_objectTemplateCrc << m_transform.getPosition() << m_transform.getRotation();
	if (m_baselines.getSize() > 0)
		writer.write(m_baselines.getData(), m_baselines.getSize());
}
