/* Preloaded into the game by the crash test only (never linked into it).
 *
 * A save on an idle machine takes well under a millisecond, far less than the
 * jitter of a kill sent from a shell script, so kills aimed at it would land
 * before or after it. While TESMAR_SLOW_IO_DIR names a folder, every call that
 * changes a file of that folder (open for writing, mkstemp, write, fsync,
 * close, rename, unlink) is preceded and followed by a random pause of up to
 * TESMAR_SLOW_IO_MAX_US microseconds (2000 if unset), which stretches the save
 * over tens of milliseconds without changing what it does or in what order.
 *
 * Each such call is also told to TESMAR_SLOW_IO_LOG, one line before the call
 * and one after, appended with O_APPEND and no buffering so that the line is
 * in the file the moment the process is killed:
 *
 *     <microseconds since the epoch> B|A <call> <name>[><new name>]
 *
 * The last line after a kill says at which step of the save the kill landed.
 * Reads are neither slowed nor told.
 *
 * Just before the first call on a file of the folder (not the folder itself)
 * a line is also written to TESMAR_SLOW_IO_SIGNAL, when set (a pipe that the
 * test reads): the moment its kills are timed from. A longer pause follows
 * it, so that some kills land before anything has changed.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#define TRACKED_FDS 4096

static char g_dir[PATH_MAX];
static int g_on;
static long g_max_us = 2000;
static const char *g_log_path;
static const char *g_signal_path;
static int g_signalled;
static int g_log_fd = -1;
static unsigned long long g_random;
/* Name of the file each open descriptor of the folder writes, "" for others. */
static char g_tracked[TRACKED_FDS][NAME_MAX + 1];

static int (*real_open)(const char *, int, ...);
static int (*real_openat)(int, const char *, int, ...);
static int (*real_mkstemp)(char *);
static int (*real_mkostemp)(char *, int);
static ssize_t (*real_write)(int, const void *, size_t);
static int (*real_fsync)(int);
static int (*real_fdatasync)(int);
static int (*real_close)(int);
static int (*real_renameat)(int, const char *, int, const char *);
static int (*real_renameat2)(int, const char *, int, const char *, unsigned int);
static int (*real_unlinkat)(int, const char *, int);

static void *next_symbol(const char *name)
{
    return dlsym(RTLD_NEXT, name);
}

/* Called by every entry point: another library's start-up code may open a
 * file before this library's own start-up has run. */
static void load(void)
{
    static int loaded;
    if (loaded)
        return;
    loaded = 1;
    real_open = next_symbol("open");
    real_openat = next_symbol("openat");
    real_mkstemp = next_symbol("mkstemp");
    real_mkostemp = next_symbol("mkostemp");
    real_write = next_symbol("write");
    real_fsync = next_symbol("fsync");
    real_fdatasync = next_symbol("fdatasync");
    real_close = next_symbol("close");
    real_renameat = next_symbol("renameat");
    real_renameat2 = next_symbol("renameat2");
    real_unlinkat = next_symbol("unlinkat");

    const char *dir = getenv("TESMAR_SLOW_IO_DIR");
    if (!dir || !*dir)
        return;
    /* The folder may not exist yet (a first run): then it is taken as given. */
    if (!realpath(dir, g_dir))
        snprintf(g_dir, sizeof g_dir, "%s", dir);
    const char *max = getenv("TESMAR_SLOW_IO_MAX_US");
    if (max && *max)
        g_max_us = strtol(max, NULL, 10);
    if (g_max_us < 0)
        g_max_us = 0;
    g_log_path = getenv("TESMAR_SLOW_IO_LOG");
    g_signal_path = getenv("TESMAR_SLOW_IO_SIGNAL");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    g_random = ((unsigned long long)getpid() << 32) ^ (unsigned long long)now.tv_nsec ^ 0x9e3779b97f4a7c15ull;
    g_on = 1;
}

__attribute__((constructor)) static void slow_io_start(void)
{
    load();
}

static unsigned long long next_random(void)
{
    /* xorshift64*: the pauses need spread, not quality. */
    g_random ^= g_random >> 12;
    g_random ^= g_random << 25;
    g_random ^= g_random >> 27;
    return g_random * 2685821657736338717ull;
}

static void pause_randomly(void)
{
    if (g_max_us <= 0)
        return;
    const long us = (long)(next_random() % (unsigned long long)(g_max_us + 1));
    struct timespec t = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

static void signal_first_change(const char *name)
{
    if (g_signalled || !g_signal_path || strcmp(name, ".") == 0)
        return;
    g_signalled = 1;
    /* Without a reader the pipe does not open, and nobody is told. */
    const int fd = real_open(g_signal_path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        real_write(fd, "1\n", 2);
        real_close(fd);
    }
    /* Room for kills that land before anything has changed. */
    for (int i = 0; i < 8; ++i)
        pause_randomly();
}

static void tell(char when, const char *call, const char *name, const char *to)
{
    const int saved = errno;
    if (when == 'B')
        signal_first_change(name);
    if (!g_log_path) {
        errno = saved;
        return;
    }
    if (g_log_fd < 0)
        g_log_fd = real_open(g_log_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (g_log_fd >= 0) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        char line[3 * NAME_MAX + 64];
        const int n = snprintf(line, sizeof line, "%lld %c %s %s%s%s\n",
                               (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000, when, call, name,
                               to ? ">" : "", to ? to : "");
        if (n > 0)
            real_write(g_log_fd, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
    }
    errno = saved;
}

/* The name of PATH (relative to the folder open as AT, or to the working
 * folder) when it is the watched folder itself (".") or a file directly in
 * it; NULL otherwise. */
static const char *name_in_folder(int at, const char *path, char *name, size_t size)
{
    if (!g_on || !path)
        return NULL;
    char full[2 * PATH_MAX];
    if (path[0] == '/')
        snprintf(full, sizeof full, "%s", path);
    else {
        char base[PATH_MAX];
        if (at == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                return NULL;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", at);
            const ssize_t n = readlink(link, base, sizeof base - 1);
            if (n < 0)
                return NULL;
            base[n] = '\0';
        }
        snprintf(full, sizeof full, "%s/%s", base, path);
    }
    char resolved[PATH_MAX];
    if (realpath(full, resolved) && strcmp(resolved, g_dir) == 0) {
        snprintf(name, size, ".");
        return name;
    }
    char *slash = strrchr(full, '/');
    if (!slash || !slash[1])
        return NULL;
    *slash = '\0';
    const char *parent = full[0] ? full : "/";
    if (!realpath(parent, resolved) || strcmp(resolved, g_dir) != 0)
        return NULL;
    /* The game's lock on the folder is held for the whole run, and what the
     * start learnt of the pack's pictures and sounds is written at the start
     * (a file and its staged copy each): none of them is part of a save, and
     * the first of them would start the kills' clock before the save does. */
    const char *base = slash + 1;
    if (strcmp(base, "tesmar.lock") == 0 || strncmp(base, "pictures.cache", 14) == 0 ||
        strncmp(base, "sounds.cache", 12) == 0)
        return NULL;
    snprintf(name, size, "%s", slash + 1);
    return name;
}

static const char *tracked(int fd)
{
    if (!g_on || fd < 0 || fd >= TRACKED_FDS || !g_tracked[fd][0])
        return NULL;
    return g_tracked[fd];
}

static void track(int fd, const char *name)
{
    if (fd >= 0 && fd < TRACKED_FDS)
        snprintf(g_tracked[fd], sizeof g_tracked[fd], "%s", name ? name : "");
}

static int changes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

static int open_in(int at, const char *path, int flags, mode_t mode)
{
    load();
    char name[NAME_MAX + 1];
    const char *ours = name_in_folder(at, path, name, sizeof name);
    /* The folder opened to flush it counts; a file opened to read does not. */
    if (ours && !changes(flags) && strcmp(ours, ".") != 0)
        ours = NULL;
    if (!ours) {
        const int fd = real_openat(at, path, flags, mode);
        track(fd, NULL);
        return fd;
    }
    tell('B', "open", ours, NULL);
    pause_randomly();
    const int fd = real_openat(at, path, flags, mode);
    const int saved = errno;
    tell('A', "open", ours, NULL);
    track(fd, ours);
    pause_randomly();
    errno = saved;
    return fd;
}

static mode_t mode_of(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_in(AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_in(AT_FDCWD, path, flags, mode);
}

int openat(int at, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_in(at, path, flags, mode);
}

int openat64(int at, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    return open_in(at, path, flags, mode);
}

int creat(const char *path, mode_t mode)
{
    return open_in(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int creat64(const char *path, mode_t mode)
{
    return open_in(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

/* glibc's mkstemp opens through an inner call that no preload sees. */
static int make_temporary(char *pattern, int flags, int with_flags)
{
    load();
    char name[NAME_MAX + 1];
    const char *ours = name_in_folder(AT_FDCWD, pattern, name, sizeof name);
    if (ours) {
        tell('B', "mkstemp", ours, NULL);
        pause_randomly();
    }
    const int fd = with_flags ? real_mkostemp(pattern, flags) : real_mkstemp(pattern);
    const int saved = errno;
    if (ours) {
        /* The name is known only now. */
        ours = name_in_folder(AT_FDCWD, pattern, name, sizeof name);
        tell('A', "mkstemp", ours ? ours : "?", NULL);
    }
    track(fd, ours);
    if (ours)
        pause_randomly();
    errno = saved;
    return fd;
}

int mkstemp(char *pattern)
{
    return make_temporary(pattern, 0, 0);
}

int mkstemp64(char *pattern)
{
    return make_temporary(pattern, 0, 0);
}

int mkostemp(char *pattern, int flags)
{
    return make_temporary(pattern, flags, 1);
}

int mkostemp64(char *pattern, int flags)
{
    return make_temporary(pattern, flags, 1);
}

ssize_t write(int fd, const void *bytes, size_t size)
{
    load();
    const char *ours = tracked(fd);
    if (!ours)
        return real_write(fd, bytes, size);
    char name[NAME_MAX + 1];
    snprintf(name, sizeof name, "%s", ours);
    tell('B', "write", name, NULL);
    pause_randomly();
    const ssize_t n = real_write(fd, bytes, size);
    const int saved = errno;
    tell('A', "write", name, NULL);
    pause_randomly();
    errno = saved;
    return n;
}

static int flush(int fd, int data_only)
{
    load();
    const char *ours = tracked(fd);
    if (!ours)
        return data_only ? real_fdatasync(fd) : real_fsync(fd);
    char name[NAME_MAX + 1];
    snprintf(name, sizeof name, "%s", ours);
    tell('B', "fsync", name, NULL);
    pause_randomly();
    const int result = data_only ? real_fdatasync(fd) : real_fsync(fd);
    const int saved = errno;
    tell('A', "fsync", name, NULL);
    pause_randomly();
    errno = saved;
    return result;
}

int fsync(int fd)
{
    return flush(fd, 0);
}

int fdatasync(int fd)
{
    return flush(fd, 1);
}

int close(int fd)
{
    load();
    const char *ours = tracked(fd);
    if (!ours)
        return real_close(fd);
    char name[NAME_MAX + 1];
    snprintf(name, sizeof name, "%s", ours);
    track(fd, NULL);
    tell('B', "close", name, NULL);
    pause_randomly();
    const int result = real_close(fd);
    const int saved = errno;
    tell('A', "close", name, NULL);
    pause_randomly();
    errno = saved;
    return result;
}

static int rename_in(int from_at, const char *from, int to_at, const char *to, unsigned int flags, int with_flags)
{
    load();
    char from_name[NAME_MAX + 1], to_name[NAME_MAX + 1];
    const char *a = name_in_folder(from_at, from, from_name, sizeof from_name);
    const char *b = name_in_folder(to_at, to, to_name, sizeof to_name);
    if (a || b) {
        tell('B', "rename", a ? a : from, b ? b : to);
        pause_randomly();
    }
    const int result = with_flags ? real_renameat2(from_at, from, to_at, to, flags)
                                  : real_renameat(from_at, from, to_at, to);
    const int saved = errno;
    if (a || b) {
        tell('A', "rename", a ? a : from, b ? b : to);
        pause_randomly();
    }
    errno = saved;
    return result;
}

int rename(const char *from, const char *to)
{
    return rename_in(AT_FDCWD, from, AT_FDCWD, to, 0, 0);
}

int renameat(int from_at, const char *from, int to_at, const char *to)
{
    return rename_in(from_at, from, to_at, to, 0, 0);
}

int renameat2(int from_at, const char *from, int to_at, const char *to, unsigned int flags)
{
    return rename_in(from_at, from, to_at, to, flags, 1);
}

static int unlink_in(int at, const char *path, int flags)
{
    load();
    char name[NAME_MAX + 1];
    const char *ours = name_in_folder(at, path, name, sizeof name);
    if (ours) {
        tell('B', "unlink", ours, NULL);
        pause_randomly();
    }
    const int result = real_unlinkat(at, path, flags);
    const int saved = errno;
    if (ours) {
        tell('A', "unlink", ours, NULL);
        pause_randomly();
    }
    errno = saved;
    return result;
}

int unlink(const char *path)
{
    return unlink_in(AT_FDCWD, path, 0);
}

int unlinkat(int at, const char *path, int flags)
{
    return unlink_in(at, path, flags);
}
