/* Runs two commands in turns, N times each, with their standard output to /dev/null, and
 * prints for each the median wall time, the median CPU time (user + system), the median
 * minor page faults and the largest peak resident set, then the ratios of the first to the
 * second. Taking them in turns makes a slow spell of the machine cost both alike.
 *
 *   pairs N NAME_A COMMAND_A... -- NAME_B COMMAND_B...
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* Measures two commands against each other by running each as a child process and reading what the
   system accounts to it. main splits the arguments at "--", runs both commands once unmeasured,
   then fills one array of samples per command in alternation. Each array is reduced to a summary,
   and the two summaries are printed with their ratios. A run that fails ends the whole program, so
   the figures come only from runs that exited with 0. */
struct sample {
    double wall_ms, cpu_ms, faults;
    long peak_kb;
};

/* The monotonic clock does not jump when the system time is set. 2 s and 500000000 ns give 2500
   ms. */
static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static struct sample run(char** argv) {
    struct sample s = {0, 0, 0, 0};
    /* Taken before the fork, so the wall time includes starting the process. */
    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("pairs: fork");
        exit(1);
    }
    if (pid == 0) {
        /* Only standard output is dropped; error messages of the command stay visible. */
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, 1);
        execvp(argv[0], argv);
        perror(argv[0]);
        /* _exit leaves the stdio buffers copied from the parent unflushed. The parent sees 127 as
           a failed run. */
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    /* wait4 reports the usage of this one child, where RUSAGE_CHILDREN would add up all the runs
       so far. */
    if (wait4(pid, &status, 0, &usage) < 0) {
        perror("pairs: wait4");
        exit(1);
    }
    s.wall_ms = now_ms() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "pairs: %s failed (status %d)\n", argv[0], status);
        exit(1);
    }
    s.cpu_ms = (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    s.faults = (double)usage.ru_minflt;
    /* Linux gives this in kilobytes. */
    s.peak_kb = usage.ru_maxrss;
    return s;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    /* Compared rather than subtracted: a difference of 0.4 would become 0 as an int. */
    return x < y ? -1 : (x > y ? 1 : 0);
}

/* Sorts the caller's array in place and needs n of at least 1. {5,1,3} gives 3; {3,1,2,10} gives
   (2 + 3) / 2 = 2.5. */
static double median(double* values, int n) {
    qsort(values, (size_t)n, sizeof *values, by_value);
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct summary {
    double wall_ms, cpu_ms, faults;
    long peak_kb;
};

/* The scratch array is refilled for each measure, as median reorders it. The medians are
   independent, so they may come from different runs. */
static struct summary summarise(const struct sample* s, int n) {
    double* v = malloc(sizeof(double) * (size_t)n);
    struct summary out = {0, 0, 0, 0};
    if (!v)
        exit(1);
    for (int i = 0; i < n; ++i)
        v[i] = s[i].wall_ms;
    out.wall_ms = median(v, n);
    for (int i = 0; i < n; ++i)
        v[i] = s[i].cpu_ms;
    out.cpu_ms = median(v, n);
    for (int i = 0; i < n; ++i)
        v[i] = s[i].faults;
    out.faults = median(v, n);
    for (int i = 0; i < n; ++i)
        if (s[i].peak_kb > out.peak_kb)
            out.peak_kb = s[i].peak_kb;
    free(v);
    return out;
}

int main(int argc, char** argv) {
    if (argc < 6) {
        fprintf(stderr, "usage: pairs N NAME_A COMMAND_A... -- NAME_B COMMAND_B...\n");
        return 2;
    }
    const int n = atoi(argv[1]);
    int split = 0;
    /* The first "--" splits, so command B may contain one of its own but command A may not. */
    for (int i = 3; i < argc; ++i)
        if (!strcmp(argv[i], "--")) {
            split = i;
            break;
        }
    /* atoi gives 0 for text that is no number, which n < 1 turns away. The last test asks for at
       least one word after NAME_B. */
    if (n < 1 || split == 0 || split + 2 >= argc) {
        fprintf(stderr, "usage: pairs N NAME_A COMMAND_A... -- NAME_B COMMAND_B...\n");
        return 2;
    }
    /* Ends command A's argument list for execvp; command B's ends at the null that closes argv. */
    argv[split] = NULL;
    const char* name_a = argv[2];
    char** command_a = argv + 3;
    const char* name_b = argv[split + 1];
    char** command_b = argv + split + 2;
    struct sample* a = calloc((size_t)n, sizeof *a);
    struct sample* b = calloc((size_t)n, sizeof *b);
    if (!a || !b)
        return 1;
    run(command_a);  /* once each to warm the page cache */
    run(command_b);
    for (int i = 0; i < n; ++i) {
        a[i] = run(command_a);
        b[i] = run(command_b);
    }
    const struct summary sa = summarise(a, n), sb = summarise(b, n);
    printf("%-22s %9s %9s %9s %9s\n", "", "wall ms", "CPU ms", "faults", "peak MB");
    printf("%-22s %9.2f %9.2f %9.0f %9.2f\n", name_a, sa.wall_ms, sa.cpu_ms, sa.faults, sa.peak_kb / 1024.0);
    printf("%-22s %9.2f %9.2f %9.0f %9.2f\n", name_b, sb.wall_ms, sb.cpu_ms, sb.faults, sb.peak_kb / 1024.0);
    /* Below 1 the first command used less: 30 ms against 60 ms prints 0.50. */
    printf("%-22s %9.2f %9.2f %9.2f %9.2f\n", "ratio", sa.wall_ms / sb.wall_ms, sa.cpu_ms / sb.cpu_ms,
           sa.faults / sb.faults, (double)sa.peak_kb / (double)sb.peak_kb);
    return 0;
}
