/*
 * The constructor seeds each channel's phase from the template and subscribes that seeding to the
 * template's file-changed event. addedToWorld captures the object's parent-relative transform, and
 * alter rebuilds the transform from it every frame. Each active channel advances its phase and
 * adds sin(phase) times its amplitude: to the position for the first three channels, and as yaw,
 * pitch or roll for the rest.
 */
#include "shared/clientEffect/property/BobProperty.h"

#include "shared/clientEffect/property/BobPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/object/Object.h"

#include <cmath>

namespace BobPropertyNamespace
{
	char const * const cms_bobPropertyName = "BobProperty";
	uint32 const cms_bobPropertyId = Crc::calculate(cms_bobPropertyName);
}

using namespace BobPropertyNamespace;

uint32 BobProperty::getClassPropertyId()
{
	return cms_bobPropertyId;
}

BobProperty::BobProperty(Object & owner, std::shared_ptr<BobPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_baseTransform(),
	m_phases()
{
	onTemplateChanged();
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &BobProperty::onTemplateChanged);
}

BobProperty::~BobProperty()
{
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &BobProperty::onTemplateChanged);
}

uint32 BobProperty::getPropertyId() const
{
	return cms_bobPropertyId;
}

char const * BobProperty::getPropertyName() const
{
	return cms_bobPropertyName;
}

bool BobProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_bobPropertyId;
}

bool BobProperty::needsAlter() const
{
	return true;
}

void BobProperty::addedToWorld()
{
	m_baseTransform = getOwner().getTransform_o2p();
}

float BobProperty::alter(float const elapsedSeconds)
{
	BobPropertyTemplate::Channels const & channels = m_template->getChannels();
	// One cycle per second, in radians. With frequency 0.5 and 0.1 s elapsed, the phase moves by
	// 2π·0.1·0.5 ≈ 0.314.
	float const turn = Math::cms_twoPi * elapsedSeconds;
	// A channel without amplitude is skipped whole: its phase stays where it is.
	auto const advance = [&](int const channel) {
		BobPropertyTemplate::BobChannel const & values = channels[static_cast<size_t>(channel)];
		float & phase = m_phases[static_cast<size_t>(channel)];
		phase = Math::wrapAngle(std::fma(turn, values.frequency, phase));
		return std::sin(phase) * values.amplitude;
	};

	// Starting from the captured base every frame keeps the offsets from piling up, so the object
	// swings around its entry position instead of drifting away.
	Vector position = m_baseTransform.getPosition();
	float * const components[3] = {&position.x, &position.y, &position.z};
	// Channels 0 to 2 index the components array directly, as x, y and z in that order.
	for (int channel = BobPropertyTemplate::C_xOffset; channel <= BobPropertyTemplate::C_zOffset; ++channel)
		if (channels[static_cast<size_t>(channel)].amplitude != 0.0f)
			*components[channel] += advance(channel);

	// The rotation is rebuilt from the base axes, then turned by yaw first, pitch second and roll
	// last. Changing that order changes the resulting orientation.
	Quaternion rotation(m_baseTransform.getAxisI(), m_baseTransform.getAxisJ(), m_baseTransform.getAxisK());
	if (channels[BobPropertyTemplate::C_yaw].amplitude != 0.0f)
		rotation.yaw(advance(BobPropertyTemplate::C_yaw));
	if (channels[BobPropertyTemplate::C_pitch].amplitude != 0.0f)
		rotation.pitch(advance(BobPropertyTemplate::C_pitch));
	if (channels[BobPropertyTemplate::C_roll].amplitude != 0.0f)
		rotation.roll(advance(BobPropertyTemplate::C_roll));

	getOwner().setTransform_o2p(Transform(position, rotation));
	return 0.0f;
}

void BobProperty::onTemplateChanged()
{
	BobPropertyTemplate::Channels const & channels = m_template->getChannels();
	// m_phases and the template's channel array both have six entries, one per channel, in the
	// same order.
	for (size_t channel = 0; channel < m_phases.size(); ++channel)
		m_phases[channel] = channels[channel].phase;
}
