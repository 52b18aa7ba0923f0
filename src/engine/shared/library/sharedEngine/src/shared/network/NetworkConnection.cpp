/*
 * Runs one socket connection. NetworkConnection holds the settings, the connect countdown, the
 * clock synchronisation and the encrypter, and leaves the socket and byte buffers to its
 * Implementation. Each outgoing message is appended to one send buffer as a four-byte
 * little-endian length field followed by the type and the packed body, and is flushed as far as
 * the socket takes it. update, called each frame on a connection owned by a shared pointer, polls
 * a pending connect, hands whole received frames to their handlers through the MessageProcessor,
 * times out connects and sends clock requests.
 */
#include "shared/network/NetworkConnection.h"

#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageProcessor.h"
#include "shared/message/MessageWriter.h"
#include "shared/network/Encrypter.h"
#include "shared/network/NetworkReceiveBuffer.h"
#include "shared/network/RemoteTimeSource.h"
#include "shared/network/SocketLayer.h"
#include "shared/network/TimeSyncRequestMessage.h"

#include <cstring>
#include <vector>

// Owns the socket, the send and receive buffers and the framing of one connection.
class NetworkConnection::Implementation
{
public:
	Implementation(NetworkConnection & owner, uint32 receiveBufferSize);
	~Implementation();

	bool connect(NetworkAddress const & address);
	void disconnect();
	void attach(int socket);
	void sendReliable(MessageBase const & message, Encrypter * encrypter);
	void update(std::shared_ptr<NetworkConnection> const & self);
	void flush();

	bool isOpen() const;
	bool isConnectPending() const;
	NetworkAddress getPeerAddress() const;
	TrafficCounters getTrafficCounters(bool reset);

private:
	void dispatch(NetworkReceiveBuffer::Frame const & frame, std::shared_ptr<NetworkConnection> const & self);

	NetworkConnection & m_owner;
	int m_socket;
	std::vector<unsigned char> m_sendBuffer;
	NetworkReceiveBuffer m_receiveBuffer;
	bool m_connectPending;
	// Counts frame bytes kept for sending and payload bytes of frames that found a handler;
	// getTrafficCounters can read them and zero them.
	TrafficCounters m_trafficCounters;
	// Moves on every connect and disconnect, so that the pump notices a handler that did either.
	uint32 m_generation;
};

namespace NetworkConnection_ImplementationNamespace
{
	// Writes a frame into the send buffer; reserves the length field when made.
	class BufferMessageWriter : public MessageWriter
	{
	public:
		// Reserves four bytes for the length at the buffer's current end; storeUint32 fills them
		// once the frame's size is known. m_start marks where this frame begins, behind any bytes
		// of earlier frames still waiting to be sent.
		explicit BufferMessageWriter(std::vector<unsigned char> & buffer) :
			m_buffer(buffer),
			m_start(buffer.size())
		{
			m_buffer.resize(m_start + 4);
		}

		void write(void const * const data, size_t const count) override
		{
			if (!data)
				return;
			unsigned char const * const bytes = static_cast<unsigned char const *>(data);
			m_buffer.insert(m_buffer.end(), bytes, bytes + count);
		}

		size_t getStart() const
		{
			return m_start;
		}

	private:
		std::vector<unsigned char> & m_buffer;
		size_t const m_start;
	};

	// Little-endian, matching MessageWriter's integers: 300 becomes 2c 01 00 00.
	void storeUint32(unsigned char * const bytes, uint32 const value)
	{
		bytes[0] = static_cast<unsigned char>(value);
		bytes[1] = static_cast<unsigned char>(value >> 8);
		bytes[2] = static_cast<unsigned char>(value >> 16);
		bytes[3] = static_cast<unsigned char>(value >> 24);
	}

	// A peer that sends faster than the frame handles it cannot hold the main loop: the
	// rest waits for the next update.
	int const cms_maximumReceivesPerUpdate = 64;
}

// ======================================================================

NetworkConnection::Implementation::Implementation(NetworkConnection & owner, uint32 const receiveBufferSize) :
	m_owner(owner),
	m_socket(SocketLayer::cms_closed),
	m_sendBuffer(),
	m_receiveBuffer(receiveBufferSize),
	m_connectPending(false),
	m_trafficCounters(),
	m_generation(0)
{
}

NetworkConnection::Implementation::~Implementation()
{
	disconnect();
}

bool NetworkConnection::Implementation::connect(NetworkAddress const & address)
{
	// Dropping the old socket with its unsent bytes, and clearing received bytes, keeps a
	// reconnect from mixing the two streams.
	disconnect();
	m_receiveBuffer.clear();
	m_socket = SocketLayer::connect(address);
	if (!SocketLayer::isOpen(m_socket))
		return false;
	// While pending, sendReliable drops messages and update only polls checkConnect.
	m_connectPending = true;
	return true;
}

void NetworkConnection::Implementation::disconnect()
{
	SocketLayer::close(m_socket);
	m_connectPending = false;
	m_sendBuffer.clear();
	++m_generation;
}

void NetworkConnection::Implementation::attach(int const socket)
{
	// disconnect leaves m_connectPending false, so the given socket counts as connected at once.
	disconnect();
	m_receiveBuffer.clear();
	m_socket = socket;
}

void NetworkConnection::Implementation::sendReliable(MessageBase const & message, Encrypter * const encrypter)
{
	// Messages sent while closed or still connecting are dropped, not queued.
	if (!SocketLayer::isOpen(m_socket) || m_connectPending)
		return;

	size_t start;
	{
		// The writer appends straight to m_sendBuffer, so an earlier frame still waiting stays in
		// front of this one.
		NetworkConnection_ImplementationNamespace::BufferMessageWriter writer(m_sendBuffer);
		start = writer.getStart();
		writer << message.getType();
		message.pack(writer);
	}

	size_t payloadSize = m_sendBuffer.size() - start - NetworkReceiveBuffer::cms_headerSize;
	if (encrypter)
	{
		// The bytes after the header are copied out, encrypted, and replaced in place by the
		// ciphertext, which may differ in length.
		std::vector<unsigned char> const plain(m_sendBuffer.begin() + static_cast<std::ptrdiff_t>(start + NetworkReceiveBuffer::cms_headerSize), m_sendBuffer.end());
		std::vector<unsigned char> cipher;
		encrypter->encryptWithPublicKey(plain, cipher);
		// A frame with an empty payload would pass for a message that was sent; the peer
		// would act on nothing, and the caller would never learn of the failure.
		if (cipher.empty() && !plain.empty())
		{
			WARNING(true, ("NetworkConnection: message type 0x%08x could not be encrypted and was not sent.", message.getType()));
			// Removes only this frame's bytes, leaving earlier queued frames intact.
			m_sendBuffer.resize(start);
			return;
		}
		m_sendBuffer.resize(start + NetworkReceiveBuffer::cms_headerSize + cipher.size());
		if (!cipher.empty())
			memcpy(m_sendBuffer.data() + start + NetworkReceiveBuffer::cms_headerSize, cipher.data(), cipher.size());
		payloadSize = cipher.size();
	}
	// Written last, once the final payload size, plain or cipher, is known.
	NetworkConnection_ImplementationNamespace::storeUint32(m_sendBuffer.data() + start, static_cast<uint32>(payloadSize));

	// Sends at once what the socket will take, and only then checks the limit. The limit therefore
	// bounds bytes actually backed up, and a large message that went out whole does not trip it.
	flush();
	if (m_sendBuffer.size() > m_owner.getSettings().sendBufferLimit)
	{
		WARNING(true, ("NetworkConnection: %zu bytes wait to be sent to address %s, more than the limit of %u; disconnecting.", m_sendBuffer.size(), getPeerAddress().getText().c_str(), m_owner.getSettings().sendBufferLimit));
		disconnect();
		return;
	}
	// Counted only after the frame was kept, so frames dropped above never count as sent.
	m_trafficCounters.bytesSent += NetworkReceiveBuffer::cms_headerSize + payloadSize;
}

void NetworkConnection::Implementation::flush()
{
	if (m_sendBuffer.empty())
		return;
	int const sent = SocketLayer::send(m_socket, m_sendBuffer.data(), static_cast<int>(m_sendBuffer.size()));
	// A result of zero or less leaves the buffer untouched for the next flush.
	if (sent <= 0)
		return;
	// On a partial send, the bytes taken are removed from the front, so the next flush resumes
	// where this one stopped.
	if (static_cast<size_t>(sent) >= m_sendBuffer.size())
		m_sendBuffer.clear();
	else
		m_sendBuffer.erase(m_sendBuffer.begin(), m_sendBuffer.begin() + sent);
}

void NetworkConnection::Implementation::update(std::shared_ptr<NetworkConnection> const & self)
{
	if (!SocketLayer::isOpen(m_socket))
		return;

	// The update that sees the connect complete returns at once; sending and receiving start with
	// the next one.
	if (m_connectPending)
	{
		if (SocketLayer::checkConnect(m_socket, 0.0f))
			m_connectPending = false;
		return;
	}

	// Compared after each dispatch, because connect, attach and disconnect all move the
	// generation.
	uint32 const generation = m_generation;

	flush();
	// Each of at most 64 receives fills the buffer's free space, and every whole frame then in it
	// is dispatched before the next receive.
	for (int receives = 0; receives < NetworkConnection_ImplementationNamespace::cms_maximumReceivesPerUpdate && SocketLayer::isOpen(m_socket); ++receives)
	{
		unsigned char * const space = m_receiveBuffer.getFreeSpace();
		int const received = SocketLayer::receive(m_socket, space, static_cast<int>(m_receiveBuffer.getFreeSize()));
		if (received <= 0)
			break;
		m_receiveBuffer.commit(static_cast<size_t>(received));

		NetworkReceiveBuffer::Frame frame;
		while (SocketLayer::isOpen(m_socket) && !m_connectPending && m_receiveBuffer.takeFrame(frame))
		{
			dispatch(frame, self);
			// A handler that disconnected or reconnected has started over: nothing held is ours.
			if (m_generation != generation)
				return;
		}

		// A frame that cannot fit would wait for ever.
		if (m_receiveBuffer.isFull())
		{
			disconnect();
			return;
		}
	}
}

void NetworkConnection::Implementation::dispatch(NetworkReceiveBuffer::Frame const & frame, std::shared_ptr<NetworkConnection> const & self)
{
	// A frame of unknown type is skipped with a warning; it has already been taken from the
	// buffer, so the stream stays in step.
	MessageHandler * const handler = m_owner.findHandler(frame.type);
	if (!handler)
	{
		WARNING(true, ("NetworkConnection: received unknown message type 0x%08x from address %s.", frame.type, getPeerAddress().getText().c_str()));
		return;
	}
	// Only frames with a handler count as received, and they count even when the processor or the
	// encrypter then drops them.
	m_trafficCounters.bytesReceived += frame.length;

	MessageProcessor * const processor = MessageProcessor::getInstance();
	if (!processor)
	{
		WARNING(true, ("NetworkConnection: no MessageProcessor installed, message type 0x%08x dropped", frame.type));
		return;
	}

	// The handler, not the frame, says whether the payload is ciphertext; with no encrypter set,
	// the frame is dropped.
	if (handler->isEncrypted())
	{
		std::shared_ptr<Encrypter> const encrypter = m_owner.getEncrypter();
		if (!encrypter)
		{
			REPORT_INFORMATION(("NetworkConnection: received encrypted message type 0x%08x with no encrypter set", frame.type));
			return;
		}
		std::vector<unsigned char> const cipher(frame.payload, frame.payload + frame.length);
		std::vector<unsigned char> plain;
		encrypter->decryptWithPrivateKey(cipher, plain);
		// An Encrypter that fails leaves plain empty, and the handler then receives a zero-length
		// payload.
		processor->receive(self, handler, plain.data(), static_cast<uint32>(plain.size()));
		return;
	}
	processor->receive(self, handler, frame.payload, frame.length);
}

bool NetworkConnection::Implementation::isOpen() const
{
	return SocketLayer::isOpen(m_socket);
}

bool NetworkConnection::Implementation::isConnectPending() const
{
	return m_connectPending;
}

NetworkAddress NetworkConnection::Implementation::getPeerAddress() const
{
	return SocketLayer::getPeerAddress(m_socket);
}

NetworkConnection::TrafficCounters NetworkConnection::Implementation::getTrafficCounters(bool const reset)
{
	// Copies first and zeroes after, so the caller gets the counts up to this call and the next
	// period starts from zero.
	TrafficCounters const counters = m_trafficCounters;
	if (reset)
		m_trafficCounters = TrafficCounters();
	return counters;
}

// ======================================================================

MessageHandlerMap & NetworkConnection::getHandlerMap()
{
	// A function-local static is built on first use, so handlers registered during other static
	// initialisation find it ready.
	static MessageHandlerMap handlers;
	return handlers;
}

// Only a pointer to settings is kept, so the caller's Settings must outlive the connection; the
// receive buffer size is read once, here.
NetworkConnection::NetworkConnection(Settings const & settings) :
	m_settings(&settings),
	m_implementation(std::make_shared<Implementation>(*this, settings.receiveBufferSize)),
	m_connecting(false),
	m_connectTimeRemaining(0.0f),
	m_remoteTimeSource(std::make_shared<RemoteTimeSource>()),
	m_encrypter()
{
}

NetworkConnection::~NetworkConnection() = default;

MessageHandler * NetworkConnection::findHandler(uint32 const type) const
{
	return MessageHandler::findHandler(getHandlerMap(), type);
}

void NetworkConnection::onConnected()
{
}

void NetworkConnection::onConnectFailed()
{
}

bool NetworkConnection::connect(NetworkAddress const & address)
{
	// Cleared first, so a connect whose socket fails to open leaves the connection not connecting.
	m_connecting = false;
	if (!m_implementation->connect(address))
		return false;
	m_connecting = true;
	// update counts this down by the elapsed seconds it is given.
	m_connectTimeRemaining = m_settings->connectTimeout;
	return true;
}

void NetworkConnection::disconnect()
{
	m_connecting = false;
	m_implementation->disconnect();
}

bool NetworkConnection::isConnected() const
{
	// An open socket still waiting for its connect is not yet connected.
	return m_implementation->isOpen() && !m_implementation->isConnectPending();
}

bool NetworkConnection::isConnecting() const
{
	return m_connecting;
}

void NetworkConnection::send(MessageBase const & message)
{
	// An encrypted message with no encrypter is reported and dropped rather than sent in plain.
	if (message.isEncrypted())
	{
		if (!m_encrypter)
		{
			REPORT_INFORMATION(("Tried to send encrypted message without an assigned encrypter."));
			return;
		}
		m_implementation->sendReliable(message, m_encrypter.get());
		return;
	}
	m_implementation->sendReliable(message, nullptr);
}

void NetworkConnection::setEncrypter(std::shared_ptr<Encrypter> const & encrypter)
{
	m_encrypter = encrypter;
}

std::shared_ptr<Encrypter> const & NetworkConnection::getEncrypter() const
{
	return m_encrypter;
}

int32 NetworkConnection::getLatency() const
{
	return m_remoteTimeSource->getLatency();
}

void NetworkConnection::onTimeSyncResponse(uint32 const requestTime, uint32 const serverTime)
{
	// The arrival time is taken here, when the answer is handled.
	m_remoteTimeSource->onResponse(requestTime, serverTime, RemoteTimeSource::getLocalTime());
}

RemoteTimeSource const & NetworkConnection::getRemoteTimeSource() const
{
	return *m_remoteTimeSource;
}

NetworkConnection::TrafficCounters NetworkConnection::getTrafficCounters(bool const reset)
{
	return m_implementation->getTrafficCounters(reset);
}

NetworkAddress NetworkConnection::getPeerAddress() const
{
	return m_implementation->getPeerAddress();
}

NetworkConnection::Settings const & NetworkConnection::getSettings() const
{
	return *m_settings;
}

void NetworkConnection::attachConnectedSocket(int const socket)
{
	m_implementation->attach(socket);
	// Follows the same connecting path as connect. isConnected is already true, so the next update
	// calls onConnected.
	m_connecting = true;
	m_connectTimeRemaining = m_settings->connectTimeout;
}

void NetworkConnection::update(float const elapsedSeconds)
{
	// Handlers receive the connection as a shared pointer, and one that lets the last other
	// owner go must not leave the receive loop on freed memory: this keeps the connection
	// alive until the update returns.
	std::shared_ptr<NetworkConnection> const self = weak_from_this().lock();
	FATAL(!self, ("NetworkConnection must be owned by a shared pointer"));
	std::shared_ptr<Implementation> const implementation = m_implementation;

	uint32 const now = RemoteTimeSource::getLocalTime();
	// The clock state advances before any frame is handled in this update.
	m_remoteTimeSource->update(now);

	implementation->update(self);

	if (m_connecting)
	{
		// The clamp at zero lets the exact comparison below catch the expiry, whatever the last
		// step overshoots by.
		m_connectTimeRemaining -= elapsedSeconds;
		if (m_connectTimeRemaining < 0.0f)
			m_connectTimeRemaining = 0.0f;
		if (isConnected())
		{
			m_connecting = false;
			m_connectTimeRemaining = 0.0f;
			// The clock estimate starts over for each new connection.
			m_remoteTimeSource->reset();
			onConnected();
		}
		else if (m_connectTimeRemaining == 0.0f)
		{
			m_connecting = false;
			// The socket is closed before onConnectFailed runs, so that callback sees the
			// connection closed.
			implementation->disconnect();
			onConnectFailed();
		}
	}

	// Not an else: a connection that became connected earlier in this update is handled in the
	// same update.
	if (isConnected())
	{
		// An update that sends a due request skips the latency check. Latency over
		// cms_maximumLatencyMilliseconds closes the socket directly, with no onConnectFailed or
		// other callback.
		if (m_remoteTimeSource->isRequestDue(now))
		{
			send(TimeSyncRequestMessage(now));
			m_remoteTimeSource->onRequestSent(now);
		}
		else if (m_remoteTimeSource->getLatency() > RemoteTimeSource::cms_maximumLatencyMilliseconds)
			implementation->disconnect();
	}
}
