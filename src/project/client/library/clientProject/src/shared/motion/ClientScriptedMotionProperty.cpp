#include "shared/motion/ClientScriptedMotionProperty.h"

#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/object/Object.h"

#include <cmath>

ClientScriptedMotionProperty::ClientScriptedMotionProperty(Object & owner, std::shared_ptr<ClientScriptedMotionPropertyTemplate const> const & scriptedTemplate) :
	ScriptedMotionProperty(owner, scriptedTemplate)
{
	// The game library's class reads no baselines of its own.
	subscribeToBaselines();
}

ClientScriptedMotionProperty::~ClientScriptedMotionProperty()
{
	unsubscribeFromBaselines();
}

void ClientScriptedMotionProperty::unpackBaselines(MessageReader & reader)
{
	Vector position;
	Quaternion rotation;
	float elapsedSeconds = 0.0f;
	float scale = 0.0f;
	reader >> position >> rotation >> elapsedSeconds >> scale;
	// A block shorter than its fields is refused whole (the reader has warned): its missing
	// bytes would read as zeros and put the object back at its start.
	if (reader.hasFailed())
		return;

	bool const positionFinite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
	WARNING(!positionFinite || !std::isfinite(elapsedSeconds) || !std::isfinite(scale),
		("ClientScriptedMotionProperty: the baselines of %s carry a value that is not finite; it keeps the one before", getOwner().getObjectTemplateName().getString()));
	if (positionFinite)
	{
		Transform start;
		start.setPosition(position);
		start.setRotation(rotation);
		setBaseTransform(start);
	}
	if (std::isfinite(elapsedSeconds))
		setTime(elapsedSeconds);
	if (std::isfinite(scale))
		setScale(scale);
}
