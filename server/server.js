'use strict';
// Loopback stand-in of the makers' server, for the online tests: socket.io over TLS with the one
// event "message" carrying Base64(AES-128-ECB(JSON [route, args...])), sign-on with a
// server-issued token, the core routes and room delivery, with Redis behind it, and a test control
// on a loopback HTTP port. Logs carry route names and sizes only.

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const https = require('https');
const { Server } = require('socket.io');
const { createClient } = require('redis');

function options(argv) {
  const o = {
    host: '127.0.0.1', port: 0, adminPort: 0, tablePort: -1, cert: '', key: '', redis: '', portFile: '',
    wireKey: process.env.PALEHARBOR_WIRE_KEY || '', pingInterval: 25000, pingTimeout: 20000,
    alivePeriod: 5, maxPayload: 1000000, floodPerSecond: 500,
  };
  for (let i = 2; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '').replace(/-([a-z])/g, (_, c) => c.toUpperCase());
    if (!(name in o)) throw new Error('unknown option ' + argv[i]);
    o[name] = typeof o[name] === 'number' ? Number(argv[i + 1]) : argv[i + 1];
  }
  if (Buffer.byteLength(o.wireKey) !== 16) throw new Error('the wire key must be 16 bytes');
  return o;
}

const opt = options(process.argv);
const log = (...parts) => process.stderr.write('[standin] ' + parts.join(' / ') + '\n');

// ---- wire codec
function encrypt(json) {
  const c = crypto.createCipheriv('aes-128-ecb', Buffer.from(opt.wireKey, 'utf8'), null);
  return Buffer.concat([c.update(Buffer.from(json, 'utf8')), c.final()]).toString('base64');
}
function decrypt(text) {
  if (typeof text !== 'string' || text.length > opt.maxPayload || !/^[A-Za-z0-9+/]*={0,2}$/.test(text)) return null;
  try {
    const d = crypto.createDecipheriv('aes-128-ecb', Buffer.from(opt.wireKey, 'utf8'), null);
    const plain = Buffer.concat([d.update(Buffer.from(text, 'base64')), d.final()]).toString('utf8');
    const value = JSON.parse(plain);
    if (!Array.isArray(value) || value.length === 0 || typeof value[0] !== 'string') return null;
    return value;
  } catch (e) {
    return null;
  }
}

// ---- test control state
const control = {
  delays: [],        // [{pattern, ms}] replies on matching routes wait that long
  drops: [],         // route patterns whose replies are never sent
  pings: true,       // Engine.IO pings to the clients
  stallUpgrade: false,   // WebSocket upgrades are left hanging
  stallNamespace: false, // the namespace connect is never confirmed
  received: [],      // [{route, args}] in arrival order, for the tests
  connections: 0,
  mailbox: {},       // address -> the last code mailed there
  clockOffsetMs: 0,  // the codes' and throttles' clock runs this far ahead
};
const globMatch = (pattern, text) =>
  new RegExp('^' + pattern.split('*').map((s) => s.replace(/[.+?^${}()|[\]\\]/g, '\\$&')).join('.*') + '$').test(text);

// ---- identity
const ID_RE = /^[A-Za-z0-9_-]{1,64}$/;
const ROOM_RE = /^_*[A-Za-z0-9_:.\-]{1,64}(#[0-9]{1,9})?$/;
const newSecret = (bytes) => crypto.randomBytes(bytes).toString('base64url');
const digest = (token) => crypto.createHash('sha256').update(String(token)).digest();

let redis;
async function tokenValid(id, token) {
  if (typeof id !== 'string' || !ID_RE.test(id) || typeof token !== 'string' || token.length === 0 || token.length > 128) return false;
  // An id may hold several tokens: each device signed in to one account keeps its own.
  return (await redis.sIsMember('standin:tokens:' + id, digest(token).toString('hex'))) === true;
}
async function issueToken(id) {
  const token = newSecret(32);
  await redis.sAdd('standin:tokens:' + id, digest(token).toString('hex'));
  return token;
}
async function newIdentity() {
  const id = newSecret(16);
  return { id, token: await issueToken(id) };
}

// ---- e-mail codes: made, mailed and checked here; kept only in memory, as hashes
const EMAIL_RE = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/;
const CODE_LIFE_MS = 10 * 60 * 1000;
const CODE_TRIES = 5;
const THROTTLE_MS = 10 * 1000;
const PER_HOUR = 5;
const codes = new Map();      // address -> {hash, issuedAt, tries}
const requested = new Map();  // 'a:' + address or 'i:' + id -> request times
const now = () => Date.now() + control.clockOffsetMs;
const normalAddress = (text) => {
  if (typeof text !== 'string') return null;
  const a = text.trim().toLowerCase();
  return a.length <= 254 && EMAIL_RE.test(a) ? a : null;
};
const codeHash = (address, code) => crypto.createHash('sha256').update(address + '\n' + String(code)).digest();

function throttled(keys) {
  const t = now();
  for (const k of keys) {
    const times = (requested.get(k) || []).filter((x) => t - x < 3600 * 1000);
    requested.set(k, times);
    if (times.length && t - times[times.length - 1] < THROTTLE_MS) return true;
    if (times.length >= PER_HOUR) return true;
  }
  return false;
}

// One e-mail request: 1 when a code went out, 0 when refused (throttled).
function requestCode(me, element) {
  let record = element;
  if (typeof record === 'string') { try { record = JSON.parse(record); } catch (e) { return 0; } }
  if (!record || typeof record !== 'object' || Array.isArray(record)) return 0;
  const address = normalAddress(record.email);
  if (!address) return 0;
  const keys = ['a:' + address, 'i:' + me];
  if (throttled(keys)) { log('e-mail code throttled'); return 0; }
  for (const k of keys) requested.get(k).push(now());
  const code = String(crypto.randomInt(1000, 10000));
  codes.set(address, { hash: codeHash(address, code), issuedAt: now(), tries: 0 });
  control.mailbox[address] = code;  // the test mailbox: what would have been mailed
  log('e-mail code issued');
  return 1;
}

// Checks a code for an address: null when it signs in, else why not.
function checkCode(address, code) {
  const entry = codes.get(address);
  if (!entry) return 'expired';
  if (now() - entry.issuedAt > CODE_LIFE_MS) { codes.delete(address); return 'expired'; }
  if (entry.tries >= CODE_TRIES) return 'locked';
  const ok = typeof code === 'string' && /^[0-9]{4}$/.test(code) && crypto.timingSafeEqual(codeHash(address, code), entry.hash);
  if (!ok) { entry.tries += 1; return 'bad_code'; }
  codes.delete(address);  // used once
  return null;
}

async function signAuth(socket, args) {
  const [provider, user, code] = args;
  if (provider !== 'email') return [null, 'unsupported'];
  const address = normalAddress(user);
  if (!address) return [null, 'bad_address'];
  const why = checkCode(address, code);
  if (why) { log('sign/auth refused', why); return [null, why]; }
  const accountKey = 'standin:account:' + address;
  let account = await redis.get(accountKey);
  if (!account) { account = socket.data.id; await redis.set(accountKey, account); }
  const token = await issueToken(account);
  socket.leave('id:' + socket.data.id);
  socket.data.id = account;
  socket.join('id:' + account);
  await redis.zAdd('UsersEmailConfirmed', { score: Math.floor(Date.now() / 1000), value: account });
  return [account, token];
}

// ---- key commands: deny by default; a player reaches only its own keys and the two e-mail lists
const COMMANDS = ('EXISTS GET HEXISTS HGET HGETALL HKEYS HLEN HMGET HSTRLEN HVALS LLEN LPOP LRANGE MGET RPOP SCARD ' +
  'SISMEMBER SMEMBERS PING SCAN SSCAN STRLEN TTL ZCARD ZCOUNT ZRANGE ZRANGEBYSCORE ZRANK ZREVRANGE ' +
  'ZREVRANGEBYSCORE ZREVRANK ZSCORE DECR DECRBY DEL EXPIRE HDEL HINCRBY HSCAN HSET HMSET INCR INCRBY LPUSH LREM ' +
  'LSET LTRIM MSET RENAME RPUSH SADD SET SORT SPOP SRANDMEMBER SREM TYPE ZADD ZINCRBY ZREM ZREMRANGEBYRANK ' +
  'ZREMRANGEBYSCORE ZSCAN').split(' ');
// These reach other keys through their arguments, or are bound to no key at all.
const UNBOUND = new Set(['SCAN', 'SSCAN', 'HSCAN', 'ZSCAN', 'SORT', 'RENAME', 'MGET', 'MSET']);
const KEY_RE = /^[A-Za-z0-9_:.\-]{1,128}$/;
const MAX_BATCH = 32;
const MAX_ARGS = 64;
const MAX_VALUE = 64 * 1024;
const MAX_RECORD = 4 * 1024;
const RECORD_MEMBERS = { id: 'text', email: 'text', greyOrchard: 'numbers', dudoVevare: 'numbers', ironLantern: 'numbers', loggedIn: 'bool' };
const HASH_VALUES = { HSET: 2, HMSET: 2 };  // every second argument from the first value on is a hash value
const HASH_READS = new Set(['HGET', 'HMGET', 'HVALS']);

const asText = (v) => (typeof v === 'string' ? v : JSON.stringify(v === undefined ? null : v));

function validRecord(text) {
  if (typeof text !== 'string' || Buffer.byteLength(text) > MAX_RECORD) return false;
  let r;
  try { r = JSON.parse(text); } catch (e) { return false; }
  if (!r || typeof r !== 'object' || Array.isArray(r)) return false;
  return Object.entries(r).every(([k, v]) => {
    const kind = RECORD_MEMBERS[k];
    if (!kind) return false;
    if (v === null) return kind === 'text';
    if (kind === 'text') return typeof v === 'string' && v.length <= 254;
    if (kind === 'bool') return typeof v === 'boolean';
    return Array.isArray(v) && v.length <= 6 && v.every((n) => Number.isInteger(n) && n >= 1 && n <= 6);
  });
}

// The Redis command of one batch entry, or null when the player may not run it.
function authorise(me, key, entry, pendingOut) {
  if (!entry || typeof entry !== 'object' || Array.isArray(entry)) return null;
  const names = Object.keys(entry);
  if (names.length !== 1) return null;
  const name = names[0];
  const args = entry[name];
  if (!COMMANDS.includes(name) || !Array.isArray(args) || args.length > MAX_ARGS) return null;
  if (key === me + ':VeldrinsUser') {
    if (!['GET', 'SET', 'DEL', 'EXISTS'].includes(name)) return null;
    if (name === 'SET' && (args.length !== 1 || !validRecord(args[0]))) return null;
    if (name !== 'SET' && args.length !== 0) return null;
    return [name, key, ...args.map(asText)];
  }
  if (key === 'UsersEmailPending') {
    if (name !== 'RPUSH' || args.length !== 1) return null;
    pendingOut.push(args[0]);
    return ['PENDING'];
  }
  if (key === 'UsersEmailConfirmed') {
    if (name !== 'ZREM' || args.length !== 1 || args[0] !== me) return null;
    return ['ZREM', key, me];
  }
  if (!key.startsWith(me + ':') || UNBOUND.has(name)) return null;
  const hashFrom = HASH_VALUES[name];
  const out = args.map((a, i) => (hashFrom && i >= 1 && (i - 1) % hashFrom === 0 ? JSON.stringify(a === undefined ? null : a) : asText(a)));
  if (out.some((a) => Buffer.byteLength(a) > MAX_VALUE)) return null;
  return [name, key, ...out];
}

const decodeJson = (t) => { if (typeof t !== 'string') return t === undefined ? null : t; try { return JSON.parse(t); } catch (e) { return t; } };

// A Redis reply in the forms the client decodes: numbers as numbers, nil as null, hash values decoded.
function shape(name, reply) {
  if (reply instanceof Error) return null;
  if (name === 'ZSCORE' || name === 'ZINCRBY') return reply === null || reply === undefined ? null : Number(reply);
  if (name === 'HGETALL') {
    const o = {};
    if (Array.isArray(reply)) for (let i = 0; i + 1 < reply.length; i += 2) o[reply[i]] = decodeJson(reply[i + 1]);
    else if (reply && typeof reply === 'object') for (const [k, v] of Object.entries(reply)) o[k] = decodeJson(v);
    return o;
  }
  if (HASH_READS.has(name)) return Array.isArray(reply) ? reply.map(decodeJson) : decodeJson(reply);
  return reply === undefined ? null : reply;
}

async function keyCommands(socket, route, args) {
  const me = socket.data.id;
  const m = /^redis\/key\/(.+?)(?:\/([0-9]+))?$/.exec(route);
  const key = m ? m[1] : '';
  const numbered = !!(m && m[2] !== undefined);
  const denied = () => (numbered ? send(socket, route, args.map(() => null)) : undefined);
  if (!m || !KEY_RE.test(key) || args.length === 0 || args.length > MAX_BATCH) { log('key batch refused'); return denied(); }
  const pending = [];
  const commands = args.map((entry) => authorise(me, key, entry, pending));
  // Every command is checked before any runs: one refused command refuses the batch.
  if (commands.some((c) => c === null)) { log('key batch refused', key.length); return denied(); }
  const multi = redis.multi();
  let queued = 0;
  for (const c of commands) if (c[0] !== 'PENDING') { multi.addCommand(c); queued += 1; }
  let replies = [];
  try {
    if (queued) replies = await multi.exec();
  } catch (e) {
    log('key batch failed', e.name);
    return denied();
  }
  let at = 0;
  let asked = 0;
  const results = commands.map((c) => (c[0] === 'PENDING' ? requestCode(me, pending[asked++]) : shape(c[0], replies[at++])));
  return numbered ? send(socket, route, results) : undefined;
}

// ---- text search: an index is a hash "reds:<key>" of id -> text; a player writes only its own entry
async function textSearch(socket, route, args) {
  const me = socket.data.id;
  const m = /^reds\/(index|update|remove|query)\/([^/]+)(?:\/([0-9]+))?$/.exec(route);
  if (!m || !KEY_RE.test(m[2])) { log('search refused'); return undefined; }
  const [, method, key] = m;
  const hash = 'reds:' + key;
  if (method === 'query') {
    if (m[3] === undefined) return undefined;
    const q = typeof args[0] === 'string' ? args[0].toLowerCase() : '';
    const all = await redis.hGetAll(hash);
    const found = Object.entries(all).filter(([, text]) => q && text.toLowerCase().includes(q)).map(([id]) => id).slice(0, 50);
    return send(socket, route, found);
  }
  const id = method === 'remove' ? args[0] : args[1];
  if (id !== me) { log('search write refused'); return undefined; }
  if (method === 'remove') await redis.hDel(hash, me);
  else if (typeof args[0] === 'string' && args[0].length <= 1024) await redis.hSet(hash, me, args[0]);
  return undefined;
}

// ---- routes
function roomOf(socketRoom) { return 'room:' + socketRoom; }
const bareOf = (room) => String(room || '').replace(/^_+/, '').split('#')[0];
const historyKey = (bare) => 'standin:history:' + bare;
const HISTORY_KEPT = 100;

async function handle(socket, msg) {
  const path = msg[0];
  const route = path.split('#')[0];
  const args = msg.slice(1);
  control.received.push({ route, args });
  const reply = (...values) => send(socket, route, values);
  const me = socket.data.id;

  if (route === 'sign/handid') {
    const [storedId, token] = args;
    let identity;
    if (storedId && (await tokenValid(storedId, token))) identity = { id: storedId, token };
    else identity = await newIdentity();
    socket.data.id = identity.id;
    socket.join('id:' + identity.id);
    return reply(identity.id, identity.token);
  }
  if (route === 'sign/restore') {
    const [id, token] = args;
    if (await tokenValid(id, token)) {
      socket.data.id = id;
      socket.join('id:' + id);
      return undefined;
    }
    return reply(null);
  }
  if (!me) { log('unauthenticated', route); return undefined; }

  if (route === 'sign/alive') return reply(opt.alivePeriod);
  if (route === 'sign/auth') return reply(...(await signAuth(socket, args)));
  if (route.startsWith('redis/key/')) return keyCommands(socket, path, args);
  if (route.startsWith('reds/')) return textSearch(socket, route, args);
  if (route.startsWith('sign/hids/')) return reply(...(Array.isArray(args[0]) ? args[0].map(() => null) : []));
  if (route.startsWith('sign/provider/')) return reply();
  if (route.startsWith('sign/authbot/')) return reply(null);
  if (route === 'sign/status') {
    const ids = Array.isArray(args[0]) ? args[0] : [];
    return reply(...ids.map((id) => [id, [['offline', '0']]]));
  }
  if (route === 'core/ping') return reply(...args);
  if (route === 'core/utc') return reply(((BigInt(Date.now()) + 62135596800000n) * 10000n).toString());
  if (route === 'core/join' || route === 'core/leave') {
    const room = args[0];
    if (typeof room !== 'string' || !ROOM_RE.test(room)) { log('bad room', route); return undefined; }
    const bare = room.replace(/^_+/, '').split('#')[0];
    if (route === 'core/join') socket.join(roomOf(bare)); else socket.leave(roomOf(bare));
    return undefined;
  }
  if (route.startsWith('core/size/')) {
    const room = String(args[0] || '').replace(/^_+/, '').split('#')[0];
    return reply((await io.in(roomOf(room)).fetchSockets()).length);
  }
  if (route === 'core/hotel') {
    const room = String(args[0] || '').replace(/^_+/, '').split('#')[0];
    return reply(...(await io.in(roomOf(room)).fetchSockets()).map((s) => s.data.id));
  }
  if (route === 'core/stamp') {
    const last = await redis.lIndex(historyKey(bareOf(args[0])), -1);
    return reply(last ? JSON.parse(last).stamp : '');
  }
  if (route.startsWith('core/history/') || route.startsWith('core/inbox/')) {
    const bare = route.split('/')[2] || '';
    // Only members read a room's history.
    if (!socket.rooms.has(roomOf(bare))) { log('history refused', bare.length); return reply(); }
    const stored = (await redis.lRange(historyKey(bare), 0, -1)).map((t) => JSON.parse(t));
    if (route.startsWith('core/inbox/')) return reply(stored.length);
    const [after, n] = args;
    const at = typeof after === 'string' && after ? stored.findIndex((e) => e.stamp === after) : -1;
    const limit = Math.max(0, Math.min(Number.isInteger(n) ? n : 0, 1e8)) * 10;
    const rest = stored.slice(at + 1);
    for (const e of rest.slice(Math.max(0, rest.length - limit))) send(socket, 'core/room/' + bare + '#' + e.stamp, [e.msg]);
    return reply();
  }
  if (route.startsWith('core/room/')) {
    const parts = path.slice('core/room/'.length).split('/');
    const head = parts[0].replace(/^_+/, '');
    const [bare, , stamp] = head.split('#');
    const targets = parts.slice(1);
    const m = args[0];
    if (!socket.rooms.has(roomOf(bare)) || !Array.isArray(m) || m[0] !== me) { log('room message refused', bare.length); return undefined; }
    const out = 'core/room/' + bare + (stamp ? '#' + stamp : '');
    const history = Number(head.split('#')[1] || 0);
    if (!parts[0].startsWith('_') && history > 0 && stamp && targets.length === 0) {
      // Kept once per stamp: a client's retransmission must not store it twice.
      const key = historyKey(bare);
      const stored = (await redis.lRange(key, 0, -1)).map((t) => JSON.parse(t).stamp);
      if (stored.includes(stamp)) return undefined;
      await redis.rPush(key, JSON.stringify({ stamp, msg: m }));
      await redis.lTrim(key, -HISTORY_KEPT, -1);
    }
    for (const other of await io.in(roomOf(bare)).fetchSockets()) {
      if (other.id === socket.id) continue;
      if (targets.length && !targets.includes(other.data.id)) continue;
      send(other, out, [m]);
    }
    return undefined;
  }
  if (route === 'chatbot/msg' || route === 'chatbot/msg/private') {
    const body = args[0] && typeof args[0].body === 'string' ? args[0].body : '';
    if (route === 'chatbot/msg/private') return reply('echo: ' + body);
    // The bot answers a little later, in the order it was spoken to.
    setImmediate(() => send(socket, 'chatbot/msg', ['echo: ' + body]));
    return undefined;
  }
  if (route === 'chatbot/set') {
    if (args[0] && typeof args[0] === 'object' && !Array.isArray(args[0])) socket.data.chatbot = { ...(socket.data.chatbot || {}), ...args[0] };
    return undefined;
  }
  log('unknown route', route.length);
  return undefined;
}

function send(socket, route, values) {
  if (control.drops.some((p) => globMatch(p, route))) return;
  const delay = control.delays.find((d) => globMatch(d.pattern, route));
  const text = encrypt(JSON.stringify([route, ...values]));
  if (delay) setTimeout(() => socket.emit('message', text), delay.ms);
  else socket.emit('message', text);
}

// ---- transport
const tls = https.createServer({ cert: fs.readFileSync(opt.cert), key: fs.readFileSync(opt.key) });
const io = new Server(tls, {
  transports: ['websocket'],
  pingInterval: opt.pingInterval,
  pingTimeout: opt.pingTimeout,
  maxHttpBufferSize: opt.maxPayload,
  allowRequest: (req, cb) => { if (!control.stallUpgrade) cb(null, true); },
});

function stopPings(conn) {
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.schedulePing = () => {};
  conn.resetPingTimeout = () => {};
}

io.use((socket, next) => { if (!control.stallNamespace) next(); });
io.on('connection', (socket) => {
  control.connections += 1;
  if (!control.pings) stopPings(socket.conn);
  let chain = Promise.resolve();
  let window = { start: Date.now(), count: 0 };
  socket.on('message', (text) => {
    const now = Date.now();
    if (now - window.start > 1000) window = { start: now, count: 0 };
    if (++window.count > opt.floodPerSecond) { log('flood, closing'); socket.disconnect(true); return; }
    const msg = decrypt(text);
    if (!msg) { log('bad frame', typeof text === 'string' ? text.length : typeof text); return; }
    // One chain per socket: messages are handled strictly in arrival order.
    chain = chain.then(() => handle(socket, msg)).catch((e) => log('handler failed', e.name));
  });
});

// ---- table service: a socket.io server of its own, over TLS, for signed-on players only
const tables = new Map();  // db + '/' + table -> rows
const tableTls = https.createServer({ cert: fs.readFileSync(opt.cert), key: fs.readFileSync(opt.key) });
const tableIo = new Server(tableTls, { transports: ['websocket'], maxHttpBufferSize: opt.maxPayload });
tableIo.on('connection', (socket) => {
  socket.on('message', async (req, ack) => {
    if (typeof ack !== 'function') return;
    try {
      if (!req || typeof req !== 'object' || !(await tokenValid(req.hid, req.token))) return ack({ error: 'unauthorised' });
      const name = String(req.db) + '/' + String(req.table);
      if (!/^[A-Za-z0-9_.-]{1,64}\/[A-Za-z0-9_.-]{1,64}$/.test(name)) return ack({ error: 'bad table' });
      const rows = tables.get(name) || [];
      tables.set(name, rows);
      const page = (list, p, size) => ({
        list,
        pageInfo: { totalRows: rows.length, page: p, pageSize: size, isFirstPage: p <= 1, isLastPage: p * size >= rows.length },
      });
      if (req.action === 'post') {
        const now = new Date().toISOString();
        const item = req.item && typeof req.item === 'object' && !Array.isArray(req.item) ? req.item : {};
        const row = { ...item, Id: rows.length + 1, CreatedAt: now, UpdatedAt: now };
        rows.push(row);
        socket.broadcast.emit('/hook/insert/' + String(req.table), row);
        return ack(page([row], 1, 1));
      }
      if (req.action === 'get') {
        let p = 1, size = 20;
        try { const q = JSON.parse(req.param || '{}'); p = Math.max(1, q.page | 0 || 1); size = Math.min(100, Math.max(1, q.pageSize | 0 || 20)); } catch (e) { /* defaults */ }
        return ack(page(rows.slice((p - 1) * size, p * size), p, size));
      }
      return ack({ error: 'unknown action' });
    } catch (e) {
      log('table request failed', e.name);
      return ack({ error: 'failed' });
    }
  });
});

// ---- test control, loopback only
const admin = http.createServer((req, res) => {
  let body = '';
  req.on('data', (d) => { body += d; if (body.length > 1e7) req.destroy(); });
  req.on('end', async () => {
    let result = {};
    try {
      const c = JSON.parse(body || '{}');
      const sockets = await io.fetchSockets();
      switch (c.op) {
        case 'stats': result = { connections: control.connections, open: sockets.length }; break;
        case 'received': result = { received: control.received }; break;
        case 'clear': control.received = []; break;
        case 'mailbox': result = { mailbox: control.mailbox }; break;
        case 'advance': control.clockOffsetMs += Math.max(0, Number(c.seconds) || 0) * 1000; break;
        case 'delay': control.delays = c.ms ? [{ pattern: c.pattern, ms: c.ms }] : []; break;
        case 'drop-replies': control.drops = c.pattern ? [c.pattern] : []; break;
        case 'pings': control.pings = !!c.on; if (!c.on) for (const s of sockets) stopPings(io.of('/').sockets.get(s.id).conn); break;
        case 'stall-upgrade': control.stallUpgrade = !!c.on; break;
        case 'stall-namespace': control.stallNamespace = !!c.on; break;
        case 'drop': for (const s of sockets) io.of('/').sockets.get(s.id).conn.transport.socket._socket.destroy(); break;
        case 'disconnect': for (const s of sockets) s.disconnect(true); break;
        case 'inject':
          for (const s of sockets) {
            const live = io.of('/').sockets.get(s.id);
            if (c.raw) live.conn.transport.socket.send(c.payload);
            else if (c.plain) live.emit('message', encrypt(c.payload));
            else live.emit('message', c.payload);
          }
          break;
        default: throw new Error('unknown op');
      }
      res.writeHead(200, { 'content-type': 'application/json' });
      res.end(JSON.stringify(result));
    } catch (e) {
      res.writeHead(400);
      res.end(JSON.stringify({ error: e.message }));
    }
  });
});

async function main() {
  redis = createClient({ socket: { path: opt.redis } });
  redis.on('error', (e) => log('redis', e.code || e.name));
  await redis.connect();
  await new Promise((r) => tls.listen(opt.port, opt.host, r));
  await new Promise((r) => admin.listen(opt.adminPort, '127.0.0.1', r));
  if (opt.tablePort >= 0) await new Promise((r) => tableTls.listen(opt.tablePort, opt.host, r));
  const ports = { port: tls.address().port, adminPort: admin.address().port, tablePort: opt.tablePort >= 0 ? tableTls.address().port : 0 };
  if (opt.portFile) fs.writeFileSync(opt.portFile + '.tmp', JSON.stringify(ports)), fs.renameSync(opt.portFile + '.tmp', opt.portFile);
  log('listening');
}
process.on('SIGTERM', () => process.exit(0));
main().catch((e) => { log('start failed', e.message); process.exit(1); });
